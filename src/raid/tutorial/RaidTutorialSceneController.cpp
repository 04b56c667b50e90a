/*
 * Decides what happens when the tutorial raid is restarted, left, lost or won, and reports each of
 * these to analytics. Restarting and returning send their event only if the attempt to leave
 * succeeds.
 */
#include "raid/tutorial/RaidTutorialSceneController.h"

#include "rules/player/TutorialService.h"
#include "rules/raid/RaidService.h"
#include "shell/AnalyticsEvents.h"

namespace tarnwick::vyk {

void RaidTutorialSceneController::RestartRaid() {
    if (Leave([] { App().ReloadScene(); })) {
        SendEvent(AnalyticsEvents::LEVEL_RESTART, LevelParameters());
    }
}

void RaidTutorialSceneController::ReturnToWorldMap() {
    if (QuitAndLeave([] { App().LoadWorldMapScene(); })) {
        SendEvent(AnalyticsEvents::LEVEL_CANCEL, LevelParameters());
    }
}

void RaidTutorialSceneController::ResetActiveRaidTower() {
    Service<RaidService>().ResetActiveRaidTower();
}

void RaidTutorialSceneController::OnHeroDefeated() {
    UIController().OnHeroDefeated();
    // Taken before the reset, so that the event describes the room of the defeat and not the state
    // after it.
    const code::AnalyticsData whereHeFell = HeroRoomParameters();
    ResetActiveRaidTower();
    SendEvent(AnalyticsEvents::USER_DEFEAT, whereHeFell);
}

void RaidTutorialSceneController::OnRaidCompleted() {
    // Read once before the raid is completed, so that the event and the service work from the same
    // answer.
    const bool isReplay = Service<TutorialService>().IsRaidTutorialPassed();
    if (!isReplay) {
        SendEvent(AnalyticsEvents::TUTORIAL_COMPLETE, {{code::AnalyticsParameters::NAME, std::string("RaidBasics")}});
    }
    Service<RaidService>().CompleteTutorialRaid(isReplay);
    UIController().OnRaidCompleted();
    SendEvent(AnalyticsEvents::LEVEL_FINISH, LevelParameters());
}

} // namespace tarnwick::vyk
