/*
 * Links the tutorial's steps to the raid in both directions. Signals from the input, the camera
 * and the raid's model fire triggers, while steps that begin or end open and close the input
 * gates. The step handlers rely on the input controller and the camera that
 * OnPlayerInputContextReady looks up, so that has to come first. Apart from the steps, an attack
 * on a wrong enemy shows a timed tip and restarts the count of defeated enemies.
 */
#include "raid/tutorial/RaidTutorialScreenController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioSoundSO.h"
#include "framework/audio/IAudioService.h"
#include "raid/tutorial/RaidTutorialPlayerInputController.h"
#include "raid/ui/hud/RaidSectionTurnPanelController.h"
#include "rules/actor/ActorService.h"
#include "rules/player/TutorialService.h"
#include "rules/raid/CurrentRaid.h"
#include "rules/raid/RaidModel.h"
#include "shell/AnalyticsEvents.h"
#include "shell/ui/i18n/Translate.h"

namespace tarnwick::vyk {

namespace {

constexpr float HALF_TURN = 180;
constexpr float CAMERA_SETTLE_DURATION = 0.4F;

// The events behind these triggers repeat, with every drag, turn or defeated enemy; the check lets
// only the first one through.
void FireOnce(code::CustomTriggerSO* trigger) {
    if (!trigger->IsTriggered()) {
        trigger->Trigger();
    }
}

} // namespace

void RaidTutorialScreenController::Fields(core::FieldTable& fields) {
    BaseTutorialScreenController::Fields(fields);
    fields.Required("hpTipPanel", hpTipPanel).Required("hpTipText", hpTipText)("hpTipSound", hpTipSound);
    fields.Required("sectionTurnPanelController", sectionTurnPanelController);
    fields.Required("tapToFightTutorialStep", tapToFightTutorialStep);
    fields.Required("cameraRotationTutorialStep", cameraRotationTutorialStep);
    fields.Required("sectionTurnTutorialStep", sectionTurnTutorialStep);
    fields.Required("firstEnemyDefeatedTrigger", firstEnemyDefeatedTrigger);
    fields.Required("cameraTurnedAroundTowerTrigger", cameraTurnedAroundTowerTrigger);
    fields.Required("firstSectionTurnTrigger", firstSectionTurnTrigger);
    fields.Required("nextTowerReachedTrigger", nextTowerReachedTrigger);
}

void RaidTutorialScreenController::OnPlayerInputContextReady(ISceneController& controller) {
    using Self = RaidTutorialScreenController;
    BaseTutorialScreenController::OnPlayerInputContextReady(controller);
    tapToContinuePanel->SetActive(false);
    tapToContinuePanel->GetComponent<engine::Button>()->Clicked.Subscribe(this, [this] { OnTap(); });
    hpTipPanel->SetActive(false);

    // The cast to a reference throws if the scene holds another kind of input controller, so this
    // screen works only together with the tutorial's own.
    inputController = &dynamic_cast<RaidTutorialPlayerInputController&>(
        SceneController<IRaidSceneController>()->PlayerInputController());
    camera = Game().RaidUserInputContext->Camera.Value();
    inputController->OnTap.Subscribe(this, [this] { OnTap(); });
    inputController->OnCameraTurn.Subscribe(this, [this](float angle) { OnCameraTurn(angle); });
    inputController->OnSectionTurn.Subscribe(this, [this] { FireOnce(firstSectionTurnTrigger); });
    // The hero reaches the next tower while the camera still looks at the last one: its step waits for the view.
    camera->FocusOnTower.Subscribe(this, [this](int tower) {
        // A look at tower 0 does not count as reaching a next tower.
        if (tower > 0) {
            FireOnce(nextTowerReachedTrigger);
        }
    });
    CurrentRaid(Locator())->Raid->ActorDefeated.Subscribe(this, &Self::OnActorDefeated);
    Service<TutorialService>().OnWrongEnemyAttacked.Subscribe(this, &Self::OnWrongEnemyAttacked);
    // The buttons stay off until the section turn step enables them in OnStepActivate.
    sectionTurnPanelController->ButtonsDisabled = true;
}

void RaidTutorialScreenController::OnStepActivate(code::TutorialStep& step) {
    BaseTutorialScreenController::OnStepActivate(step);
    if (step.StepData == tapToFightTutorialStep) {
        inputController->FightingInputEnabled = true;
    }
    if (step.StepData == cameraRotationTutorialStep) {
        inputController->CameraRotationInputEnabled = true;
        // Kept for SettleCameraRoutine, which aims half a turn away from it.
        frontAngle = camera->TurnAngle();
    }
    if (step.StepData == sectionTurnTutorialStep) {
        inputController->SectionTurnInputEnabled = true;
        sectionTurnPanelController->EnableAndShowButtons();
    }
}

void RaidTutorialScreenController::OnStepComplete(code::TutorialStep& step) {
    BaseTutorialScreenController::OnStepComplete(step);
    if (step.StepData == tapToFightTutorialStep) {
        // Fighting closes again here and reopens when the section turn step completes, so the
        // steps between them cannot be cut short by a fight.
        inputController->FightingInputEnabled = false;
    } else if (step.StepData == cameraRotationTutorialStep) {
        StartRoutine(SettleCameraRoutine());
    } else if (step.StepData == sectionTurnTutorialStep) {
        inputController->FightingInputEnabled = true;
    }
}

bool RaidTutorialScreenController::NeedToSendAnalytics() const {
    return !Service<TutorialService>().IsRaidTutorialPassed();
}

void RaidTutorialScreenController::OnCameraTurn(float angle) const {
    // Accepts 135 to 225 degrees in either direction: 140 is 40 short of half a turn and passes,
    // -200 is 20 beyond it and passes, 130 is 50 short and fails.
    if (std::abs(std::abs(angle) - HALF_TURN) <= CAMERA_TURN_THRESHOLD) {
        FireOnce(cameraTurnedAroundTowerTrigger);
    }
}

core::Task<> RaidTutorialScreenController::SettleCameraRoutine() const {
    // A finger that is still dragging would move the camera against the animation.
    auto lifted = engine::WaitUntil([] { return GetEngine().System<engine::Gestures>().SceneFingers().empty(); });
    co_await lifted;
    // A drag that ended as a swipe has turned the floor already, and the camera may be turning with it.
    if (!firstSectionTurnTrigger->IsTriggered()) {
        // The remainder picks the shorter way round. With a front angle of 0, a camera at 150
        // turns by 30, and one at -160 turns by -20 instead of 340.
        const float angle = std::remainder(frontAngle + HALF_TURN - camera->TurnAngle(), 2 * HALF_TURN);
        camera->AnimateCameraTurn(angle, CAMERA_SETTLE_DURATION);
    }
}

void RaidTutorialScreenController::OnActorDefeated(const core::Handle<ActorModel>& actor) {
    // The signal also reports fallen heroes, who must not count as a beaten enemy.
    if (!Service<ActorService>().IsHeroActor(*actor->Entity)) {
        FireOnce(firstEnemyDefeatedTrigger);
        ReportEnemiesDefeated(enemiesDefeatedInFirstTower + 1);
    }
}

void RaidTutorialScreenController::OnWrongEnemyAttacked(int heroHP, int enemyHP) {
    // Otherwise the earlier tip's pending end would hide the new one too soon: after a second
    // mistake 2 seconds in, only 1 of its 3 seconds would be left.
    hpTipRoutine.Stop();
    hpTipRoutine = StartRoutine(HPTipRoutine(heroHP, enemyHP));
    ReportEnemiesDefeated(0);
}

core::Task<> RaidTutorialScreenController::HPTipRoutine(int heroHP, int enemyHP) {
    hpTipText->SetText(Translate(I18N_HP_TIP_KEY, {std::to_string(heroHP), std::to_string(enemyHP)}));
    SwitchObjectAnimated(hpTipPanel, true, VISIBILITY_DURATION, true);
    Service<code::IAudioService>().PlaySound(hpTipSound, {}, true);
    co_await engine::WaitSeconds(HP_TIP_DURATION);
    SwitchObjectAnimated(hpTipPanel, false, VISIBILITY_DURATION, true);
}

// Sends every change of the count, so two wins followed by a mistake report 1, 2 and 0.
void RaidTutorialScreenController::ReportEnemiesDefeated(int count) {
    enemiesDefeatedInFirstTower = count;
    SendAnalytics(AnalyticsEvents::TUTORIAL_ENEMIES_DEFEATED, std::to_string(count));
}

} // namespace tarnwick::vyk
