/*
 * Takes a tutorial step through activation, start and completion, driven by triggers or by direct
 * calls. Activate listens to the start triggers, Start swaps them for the complete triggers, and
 * Complete reports back to the owner. Enter guards each transition, so several triggers may lead
 * to the same one and only the first counts.
 */
#include "framework/tutorial/TutorialStep.h"

#include "framework/log/Log.h"
#include "framework/util/Actions.h"

namespace tarnwick::code {

namespace {

void ForEach(const std::vector<CustomTriggerSO*>& triggers, void (CustomTriggerSO::*operation)()) {
    for (CustomTriggerSO* trigger : triggers) {
        (core::Require(trigger).*operation)();
    }
}

} // namespace

void TutorialStep::Fields(core::FieldTable& fields) {
    fields.Required("stepData", StepData)("textContainer", TextContainer);
    fields("itemsToShowOnStart", ItemsToShowOnStart)("itemsToHideOnComplete", ItemsToHideOnComplete);
}

void TutorialStep::Init(int stepIndex, Callbacks stepCallbacks) {
    index = stepIndex;
    callbacks = std::move(stepCallbacks);
    // Require checks StepData here, before the plain uses below.
    ForEach(core::Require(StepData).StartTriggers, &CustomTriggerSO::Reset);
    ForEach(StepData->CompleteTriggers, &CustomTriggerSO::Reset);
    for (const auto& item : ItemsToShowOnStart) {
        item->SetActive(false);
    }
}

void TutorialStep::Activate() {
    if (!Enter("Activate", isActive)) {
        return;
    }
    CallIfSet(callbacks.onActivate, *this);
    if (StepData->IsAutoStart()) {
        Start();
    } else {
        ListenTo(StepData->StartTriggers, &TutorialStep::Start);
    }
}

void TutorialStep::Start() {
    if (!Enter("Start", isStarted)) {
        return;
    }
    ForEach(StepData->StartTriggers, &CustomTriggerSO::UnregisterAllListeners);
    callbacks.onStepTextSet(*this, StepData->Text);
    callbacks.onSwitchVisibility(ItemsToShowOnStart, true);
    // Listens before onStart is called, so a trigger fired from that callback already completes
    // the step.
    ListenTo(StepData->CompleteTriggers, &TutorialStep::Complete);
    CallIfSet(callbacks.onStart, *this);
}

void TutorialStep::Complete() {
    if (!Enter("Complete", isCompleted)) {
        return;
    }
    ForEach(StepData->CompleteTriggers, &CustomTriggerSO::UnregisterAllListeners);
    callbacks.onSwitchVisibility(ItemsToHideOnComplete, false);
    // Comes last because the owner may activate the next step in this call. If that step waits on
    // the same trigger, unregistering afterwards would drop its new listener.
    CallIfSet(callbacks.onComplete, *this);
}

bool TutorialStep::Enter(std::string_view transition, bool& made) const {
    Log::log(LogPrefix::TUTORIAL, "{} step {}", transition, core::Require(StepData).Name());
    // The flag is set before the transition does its work, so a nested call is turned away too.
    return !std::exchange(made, true);
}

void TutorialStep::ListenTo(const std::vector<CustomTriggerSO*>& triggers, void (TutorialStep::*listener)()) {
    for (CustomTriggerSO* trigger : triggers) {
        core::Require(trigger).RegisterListener(this, listener);
    }
}

} // namespace tarnwick::code
