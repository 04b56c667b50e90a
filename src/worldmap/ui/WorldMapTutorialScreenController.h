#pragma once

#include "shell/ui/tutorial/BaseTutorialScreenController.h"

namespace tarnwick::vyk {

class WorldMapAreaModel;
class WorldMapTutorialPlayerInputController;
struct WorldMapAreaType;

/// Leads the player to open the beach, explore it, walk there and start a raid, which completes the tutorial.
class WorldMapTutorialScreenController : public BaseTutorialScreenController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

protected:
    void OnStepStart(code::TutorialStep& step) override;
    bool NeedToSendAnalytics() const override;

private:
    bool IsBeach(const core::Handle<WorldMapAreaModel>& area) const;
    /// Each trigger fires once at most.
    void TriggerOnBeach(code::CustomTriggerSO& trigger, const core::Handle<WorldMapAreaModel>& area) const;

    void OnHeroEntersArea(const core::Handle<WorldMapAreaModel>& area) const;
    void OnRaidStart();

    /// The hero is on the beach before the finish step starts, so that step must show the button as one of its items.
    core::Handle<BaseUIElementController> startRaidButton;
    code::CustomTriggerSO* areaInfoWindowOpenedTrigger = nullptr;
    code::CustomTriggerSO* beachAreaExploredTrigger = nullptr;
    code::CustomTriggerSO* beachAreaEnteredTrigger = nullptr;
    const WorldMapAreaType* beachAreaType = nullptr;
    const code::TutorialStepDataSO* areaInfoOpenTutorialStep = nullptr;
    const code::TutorialStepDataSO* heroControlTutorialStep = nullptr;
    const code::TutorialStepDataSO* beachAreaExploredTutorialStep = nullptr;
    const code::TutorialStepDataSO* finishTutorialStep = nullptr;

    core::Handle<WorldMapTutorialPlayerInputController> inputController;
    bool finalStepReached = false;
};

} // namespace tarnwick::vyk
