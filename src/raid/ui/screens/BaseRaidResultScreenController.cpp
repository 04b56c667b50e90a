/*
 * Gives the win and fail screens their common fields and decides whether the button to the next
 * raid is offered.
 */
#include "raid/ui/screens/BaseRaidResultScreenController.h"

#include "rules/context/RaidGenerationContext.h"
#include "rules/raid/CurrentRaid.h"
#include "rules/worldmap/WorldMapAreaService.h"

namespace tarnwick::vyk {

void BaseRaidResultScreenController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields.Required("nextRaidButton", nextRaidButton).Required("timedRevealingButtons", timedRevealingButtons);
    fields("hiddenWhileShown", hiddenWhileShown);
}

const WorldMapArea& BaseRaidResultScreenController::RaidArea() {
    // Needs a current raid generation, which is not checked for here. The result refers to the
    // raid's own area, not to a copy.
    return *CurrentRaidGeneration(Locator())->RaidWorldMapArea;
}

void BaseRaidResultScreenController::UpdateNextRaidButton() const {
    if (WorldMapAreaService::IsAreaReachedMaxSeed(RaidArea())) {
        nextRaidButton->Object().SetActive(false);
    } else {
        nextRaidButton->UpdateButtonInfo(RaidArea());
    }
}

} // namespace tarnwick::vyk
