#pragma once

#include "rules/player/PlayerProfile.h"
#include "shell/ui/timer/BaseTimedEventController.h"

namespace tarnwick::vyk {

/// Follows one of the player's two energy timers as it comes and goes, and shows only while it runs.
class BaseEnergyTimerController : public BaseTimedEventController {
public:
    void OnPlayerInputContextReady(ISceneController& controller) override;

    void Init(const core::Handle<code::TimedEventModel>& timedEvent) override;

    /// Binds it to the present player. A display that is bound only this way, like the shop's, outlasts scene switches.
    void FollowPlayer();

protected:
    using TimerHook = core::Signal<core::Handle<code::TimedEventModel>>;

    void OnSceneChangeCleanup() override;
    void OnTimedEventFinishAction() override { Init(nullptr); }

    virtual TimerHook& HookOf(PlayerProfileModel& profile) const = 0;
    virtual core::Handle<code::SimpleTimedEvent> TimerOf(const PlayerProfile& profile) const = 0;

private:
    void LeavePlayer();

    core::Handle<PlayerProfileModel> player;
};

/// The time until the next unit of energy comes back.
class EnergyRestoreTimerController : public BaseEnergyTimerController {
private:
    TimerHook& HookOf(PlayerProfileModel& profile) const override { return profile.EnergyRestoreTimerChange; }
    core::Handle<code::SimpleTimedEvent> TimerOf(const PlayerProfile& profile) const override {
        return profile.EnergyRestoreTimer;
    }
};

/// The time until energy can be had for an ad again; it takes the place of that offer's button.
class EnergyForAdsTimerController : public BaseEnergyTimerController {
public:
    void Fields(core::FieldTable& fields) override;

    void Init(const core::Handle<code::TimedEventModel>& timedEvent) override;

private:
    TimerHook& HookOf(PlayerProfileModel& profile) const override { return profile.EnergyForAdsTimerChange; }
    core::Handle<code::SimpleTimedEvent> TimerOf(const PlayerProfile& profile) const override {
        return profile.EnergyForAdsTimer;
    }

    core::Handle<engine::SceneObject> energyForAdsButton;
};

} // namespace tarnwick::vyk
