/*
 * Hides one part of the raid's UI depending on whether the tutorial has been passed: the return
 * button before that, the loot counter after it. Both overrides let the base class do its part
 * first.
 */
#include "raid/tutorial/RaidTutorialUIController.h"

#include "raid/ui/RaidButtons.h"
#include "raid/ui/hud/RaidLootItemAmountController.h"
#include "rules/player/TutorialService.h"

namespace tarnwick::vyk {

void RaidTutorialUIController::OnPlayerInputContextReady(ISceneController& controller) {
    RaidUIController::OnPlayerInputContextReady(controller);
    if (!Service<TutorialService>().IsRaidTutorialPassed()) {
        GetUIElement<ReturnToWorldMapButtonController>()->SwitchVisibility(false);
    }
}

void RaidTutorialUIController::OnCameraReady(IRaidCameraView& cameraView) {
    RaidUIController::OnCameraReady(cameraView);
    if (Service<TutorialService>().IsRaidTutorialPassed()) {
        GetUIElement<RaidLootItemAmountController>()->SwitchVisibility(false);
    }
}

} // namespace tarnwick::vyk
