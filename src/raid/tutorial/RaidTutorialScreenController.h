#pragma once

#include "shell/ui/tutorial/BaseTutorialScreenController.h"

namespace tarnwick::code {
class AudioSoundSO;
}

namespace tarnwick::vyk {

class ActorModel;
class IRaidCameraView;
class RaidSectionTurnPanelController;
class RaidTutorialPlayerInputController;

/// Teaches the first raid: its steps open fighting, the camera and the floor's turn one after another, and a tip
/// compares the numbers when the player picks an enemy that is too strong.
class RaidTutorialScreenController : public BaseTutorialScreenController {
public:
    /// How many degrees from the far side of the tower still count as being there.
    static constexpr float CAMERA_TURN_THRESHOLD = 45;
    static constexpr float HP_TIP_DURATION = 3;
    static constexpr const char* I18N_HP_TIP_KEY = "tutorial.herohptip";

    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

protected:
    void OnStepActivate(code::TutorialStep& step) override;
    void OnStepComplete(code::TutorialStep& step) override;
    /// The scene controller reports the completion, with the victory.
    void SendAnalyticsOnTutorialComplete() override {}
    bool NeedToSendAnalytics() const override;

private:
    void OnCameraTurn(float angle) const;
    /// Once the finger is lifted, squares the camera up to the back of the tower, which the next step talks about.
    core::Task<> SettleCameraRoutine() const;
    void OnActorDefeated(const core::Handle<ActorModel>& actor);
    void OnWrongEnemyAttacked(int heroHP, int enemyHP);
    core::Task<> HPTipRoutine(int heroHP, int enemyHP);
    void ReportEnemiesDefeated(int count);

    core::Handle<engine::SceneObject> hpTipPanel;
    core::Handle<engine::Text> hpTipText;
    code::AudioSoundSO* hpTipSound = nullptr;
    core::Handle<RaidSectionTurnPanelController> sectionTurnPanelController;
    const code::TutorialStepDataSO* tapToFightTutorialStep = nullptr;
    const code::TutorialStepDataSO* cameraRotationTutorialStep = nullptr;
    const code::TutorialStepDataSO* sectionTurnTutorialStep = nullptr;
    code::CustomTriggerSO* firstEnemyDefeatedTrigger = nullptr;
    code::CustomTriggerSO* cameraTurnedAroundTowerTrigger = nullptr;
    code::CustomTriggerSO* firstSectionTurnTrigger = nullptr;
    code::CustomTriggerSO* nextTowerReachedTrigger = nullptr;

    core::Handle<RaidTutorialPlayerInputController> inputController;
    core::Handle<IRaidCameraView> camera;
    /// The camera's turn angle before the player could change it.
    float frontAngle = 0;
    /// Since the last wrong enemy.
    int enemiesDefeatedInFirstTower = 0;
    core::Routine hpTipRoutine;
};

} // namespace tarnwick::vyk
