/*
 * Looks up a scripted hero's HP by tower index, counted from 0: with HPForTowers of {10, 25},
 * index 1 gives 25 and index 2 throws.
 */
#include "rules/generation/HeroGenerationSettings.h"

#include "core/Errors.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

int PredefinedHeroGenerationSettings::HPForTower(int towerIndex) const {
    if (towerIndex < 0 || towerIndex >= std::ssize(HPForTowers)) {
        throw core::ArgumentError(fmt::format("Index was out of range: {} has no HP for tower {}", Name, towerIndex));
    }
    return HPForTowers[towerIndex];
}

} // namespace tarnwick::vyk
