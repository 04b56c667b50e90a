#pragma once

namespace tarnwick::engine {
struct Types;
}

namespace tarnwick::vyk {

/// Adds the components of the tutorial raid.
void RegisterRaidTutorialTypes(engine::Types& types);

} // namespace tarnwick::vyk
