/*
 * Fits the authored starting rows to a tower's height: at height 5, bounds of -1 and 9 give rows 0
 * to 4.
 */
#include "rules/generation/TowerShape.h"

#include <algorithm>

namespace tarnwick::vyk {

RowSpan StartingRows(const TowerGenerationSettings& settings, int height) {
    constexpr int NO_BOUND = -1;
    const int top = height - 1;
    return {settings.MinStartingSection == NO_BOUND ? 0 : std::min(settings.MinStartingSection, top),
            settings.MaxStartingSection == NO_BOUND ? top : std::min(settings.MaxStartingSection, top)};
}

} // namespace tarnwick::vyk
