/*
 * Links the map's signals to the tutorial's triggers, and the tutorial's steps to what the player
 * may do on the map. Signals about an area pass through TriggerOnBeach, which ignores areas of
 * another type. In the other direction, OnStepStart switches map input and notes the finish step
 * in finalStepReached, which decides whether OnHeroEntersArea may show the raid button. A raid
 * start completes the tutorial whatever the current step is.
 */
#include "worldmap/ui/WorldMapTutorialScreenController.h"

#include "engine/ui/Button.h"
#include "framework/trigger/CustomTriggerSO.h"
#include "framework/tutorial/TutorialStepDataSO.h"
#include "rules/player/TutorialService.h"
#include "rules/worldmap/WorldMapAreaType.h"
#include "worldmap/input/WorldMapTutorialPlayerInputController.h"
#include "worldmap/scene/IWorldMapSceneController.h"

namespace tarnwick::vyk {

void WorldMapTutorialScreenController::Fields(core::FieldTable& fields) {
    BaseTutorialScreenController::Fields(fields);
    fields.Required("startRaidButton", startRaidButton).Required("beachAreaType", beachAreaType);
    fields.Required("areaInfoWindowOpenedTrigger", areaInfoWindowOpenedTrigger);
    fields.Required("beachAreaExploredTrigger", beachAreaExploredTrigger);
    fields.Required("beachAreaEnteredTrigger", beachAreaEnteredTrigger);
    fields.Required("areaInfoOpenTutorialStep", areaInfoOpenTutorialStep);
    fields.Required("heroControlTutorialStep", heroControlTutorialStep);
    fields.Required("beachAreaExploredTutorialStep", beachAreaExploredTutorialStep);
    fields.Required("finishTutorialStep", finishTutorialStep);
}

void WorldMapTutorialScreenController::OnPlayerInputContextReady(ISceneController& controller) {
    using Self = WorldMapTutorialScreenController;
    BaseTutorialScreenController::OnPlayerInputContextReady(controller);
    tapToContinuePanel->SetActive(false);
    // Taps come from two sources, this panel's button and the input controller below, and both end
    // in the same inherited OnTap.
    tapToContinuePanel->GetComponent<engine::Button>()->Clicked.Subscribe(this, &Self::OnTap);

    const core::Handle<IPlayerInputController> input =
        &SceneController<IWorldMapSceneController>()->PlayerInputController();
    // The result of the cast is used at once without a check, so this screen needs a scene whose
    // input controller is the tutorial one.
    inputController = input.Cast<WorldMapTutorialPlayerInputController>();
    inputController->OnTap.Subscribe(this, &Self::OnTap);

    const auto map = controller.InputContext().Cast<WorldMapPlayerInputContext>();
    map->AreaShowInfo.Subscribe(
        this, [this](const auto& /*view*/, const auto& area) { TriggerOnBeach(*areaInfoWindowOpenedTrigger, area); });
    map->AreaExplore.Subscribe(this, [this](const auto& area) { TriggerOnBeach(*beachAreaExploredTrigger, area); });
    map->HeroEntersArea.Subscribe(this, &Self::OnHeroEntersArea);
    map->RaidStart.Subscribe(this, &Self::OnRaidStart);
}

// Steps are recognised by the identity of their data object. A step that is not named here leaves
// map input as it was: input disabled when the explored step starts stays so until the hero
// control step, or the info step, enables it.
void WorldMapTutorialScreenController::OnStepStart(code::TutorialStep& step) {
    BaseTutorialScreenController::OnStepStart(step);
    if (step.StepData == finishTutorialStep) {
        finalStepReached = true;
    } else if (step.StepData == beachAreaExploredTutorialStep) {
        inputController->DisableMapInput();
    } else if (step.StepData == heroControlTutorialStep || step.StepData == areaInfoOpenTutorialStep) {
        inputController->EnableMapInput();
    }
}

bool WorldMapTutorialScreenController::NeedToSendAnalytics() const {
    return !Service<TutorialService>().IsWorldMapTutorialPassed();
}

bool WorldMapTutorialScreenController::IsBeach(const core::Handle<WorldMapAreaModel>& area) const {
    // An empty handle counts as not the beach, and the test must come first because the area is
    // dereferenced after it.
    return area && area->Entity->AreaType == beachAreaType;
}

void WorldMapTutorialScreenController::TriggerOnBeach(code::CustomTriggerSO& trigger,
                                                      const core::Handle<WorldMapAreaModel>& area) const {
    if (IsBeach(area) && !trigger.IsTriggered()) {
        trigger.Trigger();
    }
}

// Leaving the beach for another area hides the raid button at any step. Entering the beach shows
// it only once the finish step has started; before that the button is left untouched, but the
// entered trigger still fires.
void WorldMapTutorialScreenController::OnHeroEntersArea(const core::Handle<WorldMapAreaModel>& area) const {
    if (!IsBeach(area) || finalStepReached) {
        startRaidButton->SwitchUIAnimated(IsBeach(area));
    }
    TriggerOnBeach(*beachAreaEnteredTrigger, area);
}

void WorldMapTutorialScreenController::OnRaidStart() {
    // A further raid start after completion must not complete the tutorial again.
    if (!tutorial.IsCompleted()) {
        tutorial.CompleteTutorial();
    }
}

} // namespace tarnwick::vyk
