#pragma once

namespace tarnwick::engine {
struct Types;
}

namespace tarnwick::vyk {

/// Adds the shell's components and data assets.
void RegisterShellTypes(engine::Types& types);

} // namespace tarnwick::vyk
