/*
 * Runs a tutorial by answering its callbacks: steps set their texts and items, the tap panel comes
 * and goes, and analytics events mark the start, each completed step and the end. The flag
 * tapAllowed links the parts: OnStepActivate sets it, OnStepStart reads it to choose between
 * showing the panel now or after a wait, and OnTap drops taps while it is false.
 */
#include "shell/ui/tutorial/BaseTutorialScreenController.h"

#include "core/DataAsset.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Text.h"
#include "framework/analytics/AnalyticsService.h"
#include "framework/tutorial/TutorialStepDataSO.h"
#include "rules/item/GameItemService.h"
#include "rules/player/TutorialService.h"
#include "shell/AnalyticsEvents.h"
#include "shell/config/AssetChecks.h"
#include "shell/ui/i18n/Translate.h"

#include <functional>

namespace tarnwick::vyk {

void BaseTutorialScreenController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields("tutorial", tutorial)("tapToContinuePanel", tapToContinuePanel)("tutorialReward", tutorialReward);
}

void BaseTutorialScreenController::OnLoaded() {
    std::vector<std::string> problems;
    AssetChecks(problems).Items("tutorialReward", tutorialReward);
    // Throws for the first problem only, so a bad reward table stops the load instead of failing
    // when the tutorial ends.
    if (!problems.empty()) {
        throw core::DataError(problems.front());
    }
}

void BaseTutorialScreenController::OnFirstCameraReady() {
    using Self = BaseTutorialScreenController;
    BaseUIElementController::OnFirstCameraReady();

    // The tutorial is a member, so it cannot outlive `this`.
    tutorial.Init({
        .onTutorialStart = std::bind_front(&Self::OnTutorialStart, this),
        .onStepActivate = std::bind_front(&Self::OnStepActivate, this),
        .onStepStart = std::bind_front(&Self::OnStepStart, this),
        .onStepComplete = std::bind_front(&Self::OnStepComplete, this),
        .onStepSwitchVisibility = std::bind_front(&Self::OnStepSwitchVisibility, this),
        .onStepTextSet = std::bind_front(&Self::OnStepTextSet, this),
        .onTutorialComplete = std::bind_front(&Self::OnTutorialComplete, this),
    });
    // Comes after Init, because starting the tutorial already needs the callbacks.
    tutorial.StartTutorial();
}

void BaseTutorialScreenController::OnTap() {
    if (tapAllowed) {
        tutorial.OnTap();
    }
}

void BaseTutorialScreenController::OnStepActivate(code::TutorialStep& step) {
    // Only a tap step with a wait blocks taps. With TapToCompleteSeconds at 3 this is false until
    // the routine ends; at 0, or for a step that a tap does not complete, it is true at once.
    tapAllowed = !step.StepData->IsTapToComplete || step.StepData->TapToCompleteSeconds == 0;
}

void BaseTutorialScreenController::OnStepStart(code::TutorialStep& step) {
    if (tapAllowed) {
        // Also hides the panel for a step that a tap does not complete.
        SwitchTapToContinuePanelUIAnimated(step.StepData->IsTapToComplete);
    } else {
        tapWait = StartRoutine(TapToCompleteRoutine(step.StepData->TapToCompleteSeconds));
    }
}

void BaseTutorialScreenController::OnStepComplete(code::TutorialStep& step) {
    // Left running, the wait would show the panel and allow taps in the middle of a later step.
    tapWait.Stop(); // A trigger may complete the step during its wait.
    SendAnalytics(AnalyticsEvents::TUTORIAL_STEP_COMPLETE, step.StepData->Name());
    if (step.StepData->IsTapToComplete) {
        SwitchTapToContinuePanelUIAnimated(false);
    }
}

void BaseTutorialScreenController::OnStepTextSet(code::TutorialStep& step, const std::string& text) {
    // A step may have no text container, and its text is then skipped.
    if (step.TextContainer) {
        step.TextContainer->SetText(Translate(text));
    }
}

void BaseTutorialScreenController::OnStepSwitchVisibility(const code::TutorialStep::Items& items, bool isVisible) {
    SwitchVisibilityAnimated(items, isVisible, VISIBILITY_DURATION, false, true);
}

void BaseTutorialScreenController::OnTutorialStart() {
    SendAnalyticsOnTutorialStart();
}

void BaseTutorialScreenController::OnTutorialComplete() {
    SendAnalyticsOnTutorialComplete();
    // With an empty table the service is not called at all.
    if (!tutorialReward.empty()) {
        Service<TutorialService>().AcceptTutorialReward(GameItemService::ArrayToDictionary(tutorialReward));
    }
}

// Hides the panel for the length of the wait. Taps made meanwhile are dropped, not saved up, since
// tapAllowed turns true only at the end.
core::Task<> BaseTutorialScreenController::TapToCompleteRoutine(int seconds) {
    SwitchTapToContinuePanelUIAnimated(false);
    co_await engine::WaitSeconds(static_cast<float>(seconds));
    SwitchTapToContinuePanelUIAnimated(true);
    tapAllowed = true;
}

void BaseTutorialScreenController::SwitchTapToContinuePanelUIAnimated(bool isVisible) {
    SwitchObjectAnimated(tapToContinuePanel, isVisible, VISIBILITY_DURATION, false, true);
}

void BaseTutorialScreenController::SendAnalyticsOnTutorialStart() {
    SendAnalytics(AnalyticsEvents::TUTORIAL_START, tutorial.Name);
}

void BaseTutorialScreenController::SendAnalyticsOnTutorialComplete() {
    SendAnalytics(AnalyticsEvents::TUTORIAL_COMPLETE, tutorial.Name);
}

void BaseTutorialScreenController::SendAnalytics(const std::string& eventName, const std::string& name) const {
    // Asked anew for each event, so the answer may change while the tutorial runs.
    if (NeedToSendAnalytics()) {
        Service<code::AnalyticsService>().SendEvent(eventName, code::AnalyticsParameters::NAME, name);
    }
}

} // namespace tarnwick::vyk
