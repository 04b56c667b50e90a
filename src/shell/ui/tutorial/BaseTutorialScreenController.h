#pragma once

#include "core/Task.h"
#include "framework/tutorial/Tutorial.h"
#include "rules/item/GameItem.h"
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::vyk {

/// Shows a tutorial from when the scene's camera is first ready: each step's text and items, the tap-to-continue panel,
/// and in the end the reward.
class BaseTutorialScreenController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnFirstCameraReady() override;

    /// Completes the active step, if a tap completes it and its wait is over.
    virtual void OnTap();

protected:
    void OnLoaded() override;

    virtual void OnStepActivate(code::TutorialStep& step);
    virtual void OnStepStart(code::TutorialStep& step);
    virtual void OnStepComplete(code::TutorialStep& step);
    virtual void OnStepTextSet(code::TutorialStep& step, const std::string& text);
    virtual void OnStepSwitchVisibility(const code::TutorialStep::Items& items, bool isVisible);
    virtual void OnTutorialStart();
    virtual void OnTutorialComplete();

    virtual core::Task<> TapToCompleteRoutine(int seconds);
    virtual void SwitchTapToContinuePanelUIAnimated(bool isVisible);

    virtual void SendAnalyticsOnTutorialStart();
    virtual void SendAnalyticsOnTutorialComplete();

    /// True until the player has passed this tutorial.
    virtual bool NeedToSendAnalytics() const = 0;

    /// Sends the event with that "name", if NeedToSendAnalytics.
    void SendAnalytics(const std::string& eventName, const std::string& name) const;

    code::Tutorial tutorial;
    core::Handle<engine::SceneObject> tapToContinuePanel;
    bool tapAllowed = false;

private:
    ItemTable tutorialReward;
    core::Routine tapWait;
};

} // namespace tarnwick::vyk
