#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/tutorial/TutorialStepDataSO.h"

#include <functional>

namespace tarnwick::code {

/// One step of a Tutorial. It is activated, started and completed, each at most once.
class TutorialStep : public core::Owner {
public:
    using Items = std::vector<core::Handle<engine::SceneObject>>;
    using Callback = std::function<void(TutorialStep&)>;
    using VisibilityCallback = std::function<void(const Items& items, bool show)>;
    using TextCallback = std::function<void(TutorialStep&, const std::string& text)>;

    struct Callbacks {
        Callback onActivate;
        Callback onStart;
        Callback onComplete;
        VisibilityCallback onSwitchVisibility;
        TextCallback onStepTextSet;
    };

    void Fields(core::FieldTable& fields);

    /// Resets the step's triggers, and hides the items that it will show.
    void Init(int stepIndex, Callbacks stepCallbacks);

    /// Starts the step at once, or waits for one of its start triggers.
    void Activate();
    void Start();

    /// The step need not have started.
    void Complete();

    int Index() const { return index; }
    bool IsActive() const { return isActive; }
    bool IsStarted() const { return isStarted; }
    bool IsCompleted() const { return isCompleted; }

    const TutorialStepDataSO* StepData = nullptr;
    core::Handle<engine::Text> TextContainer;
    Items ItemsToShowOnStart;
    Items ItemsToHideOnComplete;

private:
    /// Logs the transition and sets its flag; false when it has been made before.
    bool Enter(std::string_view transition, bool& made) const;
    void ListenTo(const std::vector<CustomTriggerSO*>& triggers, void (TutorialStep::*listener)());

    Callbacks callbacks;
    int index = 0;
    bool isActive = false;
    bool isStarted = false;
    bool isCompleted = false;
};

} // namespace tarnwick::code
