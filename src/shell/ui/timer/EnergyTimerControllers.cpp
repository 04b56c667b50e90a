/*
 * Ties a timer display to the player's profile: FollowPlayer subscribes to the hook that the
 * subclass picks, and the hook passes each new timer, or an empty one, to Init. Init is virtual,
 * so visibility and the ad button follow every change.
 */
#include "shell/ui/timer/EnergyTimerControllers.h"

#include "framework/timedevent/TimedEventService.h"
#include "rules/player/PlayerProfileService.h"

namespace tarnwick::vyk {

void BaseEnergyTimerController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseTimedEventController::OnPlayerInputContextReady(controller);
    FollowPlayer();
}

void BaseEnergyTimerController::Init(const core::Handle<code::TimedEventModel>& timedEvent) {
    BaseTimedEventController::Init(timedEvent);
    SwitchVisibility(static_cast<bool>(timedEvent));
}

void BaseEnergyTimerController::OnSceneChangeCleanup() {
    BaseTimedEventController::OnSceneChangeCleanup();
    LeavePlayer();
}

void BaseEnergyTimerController::FollowPlayer() {
    // Leaves the earlier player first, so that a repeated call does not leave two subscriptions
    // behind.
    LeavePlayer();
    player = Service<PlayerProfileService>().Player();
    HookOf(*player).Subscribe(this, [this](const auto& timedEvent) { Init(timedEvent); });

    // The hook tells only of later changes, so a timer that is already running is looked up by its
    // id.
    const auto timer = TimerOf(*player->Entity);
    Init(timer ? Service<code::TimedEventService>().GetModelById(timer->Id) : nullptr);
}

void BaseEnergyTimerController::LeavePlayer() {
    if (player) {
        HookOf(*player).Unsubscribe(this);
    }
}

void EnergyForAdsTimerController::Fields(core::FieldTable& fields) {
    BaseEnergyTimerController::Fields(fields);
    fields.Required("energyForAdsButton", energyForAdsButton);
}

void EnergyForAdsTimerController::Init(const core::Handle<code::TimedEventModel>& timedEvent) {
    BaseEnergyTimerController::Init(timedEvent);
    energyForAdsButton->SetActive(!timedEvent);
}

} // namespace tarnwick::vyk
