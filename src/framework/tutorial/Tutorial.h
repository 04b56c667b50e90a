#pragma once

#include "core/Signal.h"
#include "framework/tutorial/TutorialStep.h"

namespace tarnwick::code {

/// Runs its steps in order. It draws nothing, but tells the component whose field it is what to show.
class Tutorial {
public:
    /// `onStepSwitchVisibility` and `onStepTextSet` must be given; the others may be empty.
    struct Callbacks {
        core::Action onTutorialStart;
        TutorialStep::Callback onStepActivate;
        TutorialStep::Callback onStepStart;
        TutorialStep::Callback onStepComplete;
        TutorialStep::VisibilityCallback onStepSwitchVisibility;
        TutorialStep::TextCallback onStepTextSet;
        core::Action onTutorialComplete;
    };

    Tutorial() = default;
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    void Fields(core::FieldTable& fields) { fields("name", Name)("steps", Steps); }

    void Init(Callbacks ownerCallbacks);

    /// Throws an InvalidOperationError when there are no steps.
    void StartTutorial();

    /// Completes the active step, if it is one that a tap completes.
    void OnTap();

    /// Ends the tutorial, whatever the state of its steps.
    void CompleteTutorial();

    /// Empty before the start.
    core::Handle<TutorialStep> ActiveStep() const { return activeStep; }
    bool IsCompleted() const { return isCompleted; }

    std::string Name;
    std::vector<TutorialStep> Steps;

private:
    void ActivateStep(std::size_t index);
    void OnStepCompleted(TutorialStep& step);

    Callbacks callbacks;
    core::Handle<TutorialStep> activeStep;
    bool isCompleted = false;
};

} // namespace tarnwick::code
