/*
 * Hands out the rule for the next tower, either by a draw or in list order; a null entry in the
 * list fails when it is picked.
 */
#include "rules/generation/RaidGenerationSettings.h"

#include "core/Handle.h"
#include "rules/generation/Draws.h"
#include "rules/generation/TowerGenerationRule.h"

namespace tarnwick::vyk {

const TowerGenerationRule& RandomRaidGenerationSettings::GetNextTowerGenerationRule() {
    return core::Require(DrawOneOf(TowerGenerationRules));
}

const TowerGenerationRule& SequentialRaidGenerationSettings::GetNextTowerGenerationRule() {
    if (TowerGenerationRules.empty()) {
        throw core::ArgumentError("\"" + Name + "\" has no tower generation rules");
    }
    // Three rules come out as 0, 1, 2, 0; the check above keeps the modulo from dividing by zero.
    return core::Require(TowerGenerationRules[towerIndex++ % TowerGenerationRules.size()]);
}

} // namespace tarnwick::vyk
