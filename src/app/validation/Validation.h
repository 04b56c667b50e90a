#pragma once

#include "engine/Engine.h"

namespace tarnwick::vyk {

/// A line for each fault, which begins with the file or the asset that has it.
using Problems = std::vector<std::string>;

/// Loads every data asset, scene, template and locale on the device, without starting the game, and runs every check.
Problems ValidateGame(engine::Device& device);

/// Notes what `step` throws as a problem; false then.
bool Attempt(Problems& problems, const std::function<void()>& step);

// The checks, which run in an engine that has read the data. A new one is declared here and listed in Validation.cpp.

/// Every scene and template builds.
Problems CheckScenesAndTemplates();
/// Every language has a file in the database, with the keys, placeholders and tags of the default locale, in formats
/// that parse and characters of our fonts.
Problems CheckLocales();
/// The default locale has every key that a data asset, scene or template names.
Problems CheckKeysInUse();
/// Every data file is in the list that names those the game cannot do without.
Problems CheckDataFileList();
/// Every area has a view on the map, and templates for its widest towers.
Problems CheckAreaViews();
/// Every picture, sound, video, model and font decodes, with the decoder that the game loads it with.
Problems CheckMedia();

} // namespace tarnwick::vyk
