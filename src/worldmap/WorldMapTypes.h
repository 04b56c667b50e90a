#pragma once

namespace tarnwick::engine {
struct Types;
}

namespace tarnwick::vyk {

/// Adds the components of the world map and of its tutorial.
void RegisterWorldMapTypes(engine::Types& types);

} // namespace tarnwick::vyk
