#pragma once

namespace tarnwick::engine {
struct Types;
}

namespace tarnwick::vyk {

/// Adds the components that the raid scenes and their templates name.
void RegisterRaidTypes(engine::Types& types);

} // namespace tarnwick::vyk
