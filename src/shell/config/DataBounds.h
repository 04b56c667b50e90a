#pragma once

namespace tarnwick::vyk {

// What the screens and the rules have room for. The data checks hold every authored size and count to these before
// anything is generated, and the made raids once more; docs/scenes.md lists them.

/// The raid's progress strip and tower models.
constexpr int MOST_TOWERS = 5;
/// A tower of one floor can only be a single room; the tower models are cut for seven.
constexpr int FEWEST_FLOORS = 2;
constexpr int MOST_FLOORS = 7;
/// The widest section template.
constexpr int MOST_ROOMS_A_FLOOR = 5;
/// A room has places for three figures beside the hero.
constexpr int MOST_ACTORS_A_ROOM = 3;
constexpr int MOST_ACTORS_A_TOWER = MOST_FLOORS * MOST_ROOMS_A_FLOOR * MOST_ACTORS_A_ROOM;
/// The number badges and the item counters show six digits.
constexpr int LARGEST_NUMBER = 999'999;
/// Each seed of an area is a raid that the data checks make and play.
constexpr int MOST_SEEDS = 100;
/// An upgrade multiplies the area's costs and income by its level plus one.
constexpr int MOST_UPGRADE_LEVELS = 99;

} // namespace tarnwick::vyk
