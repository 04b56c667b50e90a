#pragma once

namespace tarnwick::engine {
struct Types;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// Adds the components of the shared screens, the UI kit and their sounds.
void RegisterScreenTypes(engine::Types& types);

} // namespace tarnwick::vyk
