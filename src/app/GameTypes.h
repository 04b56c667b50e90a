#pragma once

#include "engine/Types.h"

namespace tarnwick::vyk {

/// The components and data assets of every layer above the engine.
engine::Types GameTypes();

} // namespace tarnwick::vyk
