#pragma once

#include "core/Routine.h"
#include "framework/ads/BaseAdProvider.h"

namespace tarnwick::code {

/// Runs actions after a fixed delay of real time, each on its own.
class DelayedActions {
public:
    explicit DelayedActions(float delayInSeconds);

    void CallActionWithDelay(core::Action action);

private:
    float delay;
    core::RoutineHost routines;
};

/// Pretends to load after a delay, and to show in no time. It shows a cancelled request too.
class DebugAdTypeProvider : public BaseAdTypeProvider {
public:
    explicit DebugAdTypeProvider(float actionsDelayInSeconds) : delayed(actionsDelayInSeconds) {}

    using BaseAdTypeProvider::ShowAd;
    void ShowAd(core::Action onComplete, core::Action onFail, bool success);

private:
    void AdTypeProviderSDKInit() override;
    void AdTypeProviderSDKLoadAd() override;
    void AdTypeProviderSDKShowAd() override;

    bool videoAdShowSuccess = false;
    DelayedActions delayed;
};

/// Stands in for an ad SDK during development, with fixed delays, a fixed outcome and nothing on the screen.
class DebugAdProvider : public BaseAdProvider {
public:
    /// The type providers must be DebugAdTypeProviders.
    DebugAdProvider(const BaseAdSettingsSO& settings, TypeProviders typeProviders, float actionsDelayInSeconds,
                    bool showsSucceed);

    /// One for each of INTERSTITIAL, REWARDED and BANNER.
    static TypeProviders StandardTypeProviders(float actionsDelayInSeconds);

    void Init(core::Action onComplete, bool muted) override;
    void ShowVideoAd(AdType adType, core::Action onComplete, core::Action onFail) override;
    void ShowBannerAd() override;
    void HideBannerAd() override;

private:
    void InitAdTypeProviders() override;

    bool videoAdShowSuccess;
    DelayedActions delayed;
};

} // namespace tarnwick::code
