/*
 * Runs a list of steps one after another and reports progress through the owner's callbacks. Init
 * must come before StartTutorial, as it hands each step its index and callbacks. A step that
 * completes calls back into OnStepCompleted, which activates the next one or ends the tutorial.
 */
#include "framework/tutorial/Tutorial.h"

#include "framework/log/Log.h"
#include "framework/util/Actions.h"

#include <algorithm>

namespace tarnwick::code {

void Tutorial::Init(Callbacks ownerCallbacks) {
    Log::log(LogPrefix::TUTORIAL, "Tutorial.Init");
    callbacks = std::move(ownerCallbacks);
    const TutorialStep::Callbacks stepCallbacks{
        .onActivate = callbacks.onStepActivate,
        .onStart = callbacks.onStepStart,
        .onComplete = [this](TutorialStep& step) { OnStepCompleted(step); },
        .onSwitchVisibility = callbacks.onStepSwitchVisibility,
        .onStepTextSet = callbacks.onStepTextSet,
    };
    int index = 0;
    for (TutorialStep& step : Steps) {
        step.Init(index++, stepCallbacks);
    }
}

void Tutorial::StartTutorial() {
    if (Steps.empty()) {
        throw core::InvalidOperationError("The tutorial \"" + Name + "\" has no steps");
    }
    CallIfSet(callbacks.onTutorialStart);
    ActivateStep(0);
}

void Tutorial::OnTap() {
    if (!isCompleted && activeStep && activeStep->StepData->IsTapToComplete) {
        activeStep->Complete();
    }
}

void Tutorial::CompleteTutorial() {
    isCompleted = true;
    CallIfSet(callbacks.onTutorialComplete);
}

void Tutorial::ActivateStep(std::size_t index) {
    // Set before the call, because a step without start triggers starts inside Activate and may
    // even complete there, and OnStepCompleted reads activeStep.
    activeStep = &Steps[index];
    activeStep->Activate();
}

void Tutorial::OnStepCompleted(TutorialStep& step) {
    CallIfSet(callbacks.onStepComplete, step);
    // Tests the flags of all steps, not the position, so the tutorial does not end while one is
    // open.
    if (std::ranges::all_of(Steps, &TutorialStep::IsCompleted)) {
        CompleteTutorial();
    } else if (const auto next = static_cast<std::size_t>(activeStep->Index()) + 1; next < Steps.size()) {
        ActivateStep(next);
    }
}

} // namespace tarnwick::code
