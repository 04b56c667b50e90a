#pragma once

#include "framework/locator/SimpleLocator.h"

#include <functional>
#include <optional>

namespace tarnwick::test {

/// One of the player's two moves.
struct RaidMove {
    enum class Kind { TURN, DROP };

    Kind kind;
    /// For a turn of the hero's floor: 1 to the right or -1 to the left, as SectionService::RotateSection takes it.
    int direction = 0;
    /// For a drop: the row of the active tower's floor. The hero lands in the active column.
    int row = 0;
};

/// A way of playing: it reads the running raid from the application's locator, changes nothing, and gives the next
/// move, or none when it is stuck. Ask again after each move.
using RaidPlayer = std::function<std::optional<RaidMove>(const code::SimpleLocator&)>;

/// Clears the rooms in the order that the tower was made for, which wins every raid that passes validation.
std::optional<RaidMove> FollowThePath(const code::SimpleLocator& locator);

/// Of the rooms that it can get to, always goes for the one whose first number is the smallest.
std::optional<RaidMove> TakeTheSmallestNumber(const code::SimpleLocator& locator);

/// The same, but it leaves out any room that would defeat it on the spot. It still plans nothing.
std::optional<RaidMove> TakeTheSmallestSafeNumber(const code::SimpleLocator& locator);

/// Makes the player's moves on the rules until the running raid is won, lost or stuck. True when it is won.
bool PlayRaid(const code::SimpleLocator& locator, const RaidPlayer& player);

} // namespace tarnwick::test
