/*
 * Imitates an ad SDK with timers in place of a network and a screen. Initialisation, loads and
 * video shows each wait for a real-time delay, then report through the same base-class methods
 * that a real SDK would drive. A video show passes from the provider, after its delay, to the type
 * provider, which raises its events one after another in a single call. The outcome is fixed at
 * construction and travels with each show.
 */
#include "framework/ads/debug/DebugAdProvider.h"

#include "engine/Engine.h"
#include "engine/scene/Waits.h"
#include "framework/ads/AdLog.h"

namespace tarnwick::code {

namespace {

// The action is taken by value so that the coroutine owns it during the wait; a reference to the
// caller's action could dangle by then.
core::Task<> AfterRealSeconds(float seconds, core::Action action) {
    co_await engine::WaitRealSeconds(seconds);
    action();
}

} // namespace

DelayedActions::DelayedActions(float delayInSeconds)
    : delay(delayInSeconds), routines(engine::Engine::FailureLogger("DebugAdProvider")) {}

// Delays overlap instead of adding up: with a delay of 2 seconds, calls at 0 and 1 run at 2 and 3.
void DelayedActions::CallActionWithDelay(core::Action action) {
    routines.Start(AfterRealSeconds(delay, std::move(action)));
}

void DebugAdTypeProvider::ShowAd(core::Action onComplete, core::Action onFail, bool success) {
    // The SDK step takes no arguments, so the outcome is left in a member, before ShowAd, which
    // may reach that step at once.
    videoAdShowSuccess = success;
    ShowAd(std::move(onComplete), std::move(onFail));
}

void DebugAdTypeProvider::AdTypeProviderSDKInit() {
    LogAds("DebugAdTypeProvider:AdTypeProviderSDKInit");
}

void DebugAdTypeProvider::AdTypeProviderSDKLoadAd() {
    LogAds("DebugAdTypeProvider:AdTypeProviderSDKLoadAd");
    // A simulated load has no failing outcome. Until the delay is over isLoading stays set, so
    // shows that arrive meanwhile are postponed.
    delayed.CallActionWithDelay([this] { OnAdLoaded(); });
}

void DebugAdTypeProvider::AdTypeProviderSDKShowAd() {
    LogAds("DebugAdTypeProvider:AdTypeProviderSDKShowAd, success = {}, adType = {}, adUnitId = {}", videoAdShowSuccess,
           Type(), AdUnitId());
    // For a banner neither callback runs.
    if (Type() == AdType::BANNER) {
        LogAds("DebugAdTypeProvider:AdTypeProviderSDKShowAd, no events simulation for banner ads!");
    } else if (videoAdShowSuccess) {
        OnAdDisplayed();
        // With LoadNextAdAfterAdShown this starts the next load before the completion callback
        // runs, so a show requested from that callback waits for the load.
        OnAdHidden();
        OnShowAdCompleted();
        // There is no revenue data here, so handlers must accept an empty value.
        OnAdRevenuePaid(std::nullopt);
    } else {
        // Only the event tells of the failure; onFail is not run.
        OnAdDisplayFailed();
    }
}

DebugAdProvider::DebugAdProvider(const BaseAdSettingsSO& settings, TypeProviders typeProviders,
                                 float actionsDelayInSeconds, bool showsSucceed)
    : BaseAdProvider(settings, std::move(typeProviders)), videoAdShowSuccess(showsSucceed),
      delayed(actionsDelayInSeconds) {}

BaseAdProvider::TypeProviders DebugAdProvider::StandardTypeProviders(float actionsDelayInSeconds) {
    TypeProviders providers;
    for (const AdType adType : {AdType::INTERSTITIAL, AdType::REWARDED, AdType::BANNER}) {
        // Each type has its own instance and so its own loading flag; a load of one does not hold
        // up a show of another.
        providers.Add(adType, std::make_shared<DebugAdTypeProvider>(actionsDelayInSeconds));
    }
    return providers;
}

void DebugAdProvider::Init(core::Action onComplete, bool muted) {
    LogAds("DebugAdProvider:Init");
    BaseAdProvider::Init(std::move(onComplete), muted);
    delayed.CallActionWithDelay([this] {
        LogAds("DebugAdProvider:OnSdkInitialized");
        FinishInit();
    });
}

void DebugAdProvider::InitAdTypeProviders() {
    LogAds("DebugAdProvider:InitAdTypeProviders");
    BaseAdProvider::InitAdTypeProviders();
}

void DebugAdProvider::ShowVideoAd(AdType adType, core::Action onComplete, core::Action onFail) {
    LogAds("DebugAdProvider:ShowVideoAd, adType = {}, onComplete = {}, onFail = {}", adType, onComplete != nullptr,
           onFail != nullptr);
    // Checked when the request is made, before the delay. A refused request runs neither callback.
    if (!IsAbleToShowAdType(adType)) {
        LogAds("DebugAdProvider:ShowVideoAd, ad provider is unable to show ad type {}!", adType);
        return;
    }
    // With a show delay of 1 second and a load of 3 seconds begun at 0, a show requested at 0.5
    // arrives at 1.5, is postponed, and runs at 3.
    delayed.CallActionWithDelay([this, adType, onComplete, onFail] {
        // The overload that takes the outcome exists only in DebugAdTypeProvider, hence the demand
        // on the type providers.
        ProviderOf<DebugAdTypeProvider>(adType)->ShowAd(onComplete, onFail, videoAdShowSuccess);
    });
}

// Only writes to the log; the banner's type provider is not called.
void DebugAdProvider::ShowBannerAd() {
    LogAds("DebugAdProvider:ShowBannerAd");
    if (IsAbleToShowAdType(AdType::BANNER)) {
        LogAds("DebugAdProvider:ShowBannerAd showed a banner ad, but no events were simulated for banner ads!");
    } else {
        LogAds("DebugAdProvider:ShowBannerAd, ad provider is unable to show banner ads!");
    }
}

void DebugAdProvider::HideBannerAd() {
    LogAds("DebugAdProvider:HideBannerAd");
    if (IsAbleToShowAdType(AdType::BANNER)) {
        LogAds("DebugAdProvider:HideBanner hid a banner ad, but no events were simulated for banner ads!");
    } else {
        LogAds("DebugAdProvider:HideBanner, ad provider is unable to show banner ads!");
    }
}

} // namespace tarnwick::code
