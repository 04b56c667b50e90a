#pragma once

#include "rules/generation/TowerGenerationRule.h"

#include <cstdint>

namespace tarnwick::vyk {

/// Bounds that a value is drawn from, both included, in 64 bits so that any authored pair can be asked about.
struct DrawBounds {
    std::int64_t min = 0;
    std::int64_t max = 0;

    /// Whether DrawInclusive takes them: a minimum of exactly the maximum + 1 is used without a draw, and a larger one
    /// is refused.
    constexpr bool CanDraw() const { return min <= max + 1 && min >= INT32_MIN && max < INT32_MAX; }
    /// What a draw can give, when it can draw.
    constexpr std::int64_t Least() const { return min; }
    constexpr std::int64_t Most() const { return min > max ? min : max; }
};

/// The bounds of a tower's height: a raid's second tower is always one of the tallest.
constexpr DrawBounds HeightBounds(const TowerGenerationSettings& settings, bool isSecondTower) {
    return isSecondTower ? DrawBounds{std::int64_t{settings.MaxHeight} - 1, settings.MaxHeight}
                         : DrawBounds{settings.MinHeight, settings.MaxHeight};
}

/// The bounds of a tower's width: a raid's second tower is always one of the widest, with no draw.
constexpr DrawBounds WidthBounds(const TowerGenerationSettings& settings, bool isSecondTower) {
    return isSecondTower ? DrawBounds{settings.MaxWidth, settings.MaxWidth}
                         : DrawBounds{settings.MinWidth, settings.MaxWidth};
}

/// The rows in which the path of a tower of that height may start, both included; a bound above the top row is the
/// top row. None when `highest` is below `lowest` or below row 0.
struct RowSpan {
    int lowest = 0;
    int highest = 0;

    constexpr bool HasARow() const { return lowest <= highest && highest >= 0; }
};

RowSpan StartingRows(const TowerGenerationSettings& settings, int height);

} // namespace tarnwick::vyk
