#pragma once

namespace tarnwick::engine {
struct Types;
}

namespace tarnwick::vyk {

/// Adds the components of the raid's interface.
void RegisterRaidUITypes(engine::Types& types);

} // namespace tarnwick::vyk
