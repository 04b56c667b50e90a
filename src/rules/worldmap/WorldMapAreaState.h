#pragma once

namespace tarnwick::vyk {

/// How far the player has come in an area. Saves hold the values, and the rules rely on their order.
enum class WorldMapAreaState { HIDDEN = 0, VISIBLE = 1, EXPLORED = 2, CONQUERED = 3 };

} // namespace tarnwick::vyk
