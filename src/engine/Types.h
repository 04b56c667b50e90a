#pragma once

#include "core/DataAsset.h"
#include "core/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace tarnwick::engine {

/// The classes that JSON files may name. Each layer has a function that adds its own.
struct Types {
    core::TypeRegistry<core::DataAsset> assets;
    core::TypeRegistry<Component> components;
};

void RegisterEngineTypes(Types& types);

} // namespace tarnwick::engine
