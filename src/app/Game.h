#pragma once

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "shell/application/ApplicationController.h"

namespace tarnwick::vyk {

/// One run of the game, on any device that has the three SDKs installed.
class Game {
public:
    /// Loads the data and the boot scene. Broken data throws a DataError, a line a fault, and a save that is there but
    /// cannot be read an UnreadableSaveError; both leave the save alone.
    explicit Game(engine::Device& device, const LaunchOptions& options = {}, engine::Types types = GameTypes());

    /// False once the game has quit, and saved.
    bool RunFrame() { return engine.RunFrame(); }

private:
    engine::Engine engine;
};

/// Loads the current engine's data assets, and the drafts with them. Throws a DataError, a line a fault.
void LoadGameData(const std::vector<engine::DataCatalog::File>& drafts = {});

} // namespace tarnwick::vyk
