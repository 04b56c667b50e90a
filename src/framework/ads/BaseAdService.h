#pragma once

#include "core/Task.h"
#include "framework/ads/AdShowingStrategies.h"
#include "framework/ads/AdTrackingConsent.h"
#include "framework/ads/BaseAdProvider.h"
#include "framework/service/BaseService.h"

namespace tarnwick::code {

class INetworkReachabilityProvider;

/// The game's one way to ads. It drives one video-ad request at a time, with a bounded number of loading attempts and
/// a bounded wait, and publishes its progress as a state with events. Banners never change that state.
class BaseAdService : public BaseService {
public:
    /// The provider and the reachability provider may be null; without the latter the network counts as reachable.
    BaseAdService(SimpleLocator& locator, const BaseAdSettingsSO& settings, std::shared_ptr<BaseAdProvider> provider,
                  std::shared_ptr<IAdShowingStrategy> strategy, std::shared_ptr<IAdTrackingConsentProvider> consent,
                  std::shared_ptr<INetworkReachabilityProvider> reachability, bool isAdMuted);

    virtual void Init(core::Action onComplete);

    /// `onComplete` runs when the ad has been watched, or at once when none is due or possible. A failure is reported
    /// only by AdFailed, whose handler may run `onComplete` with CallOnVideoAdShownCallback; `onFail` is never called,
    /// since callers pass the same continuation for both.
    virtual void ShowVideoAd(AdType adType, core::Action onComplete, core::Action onFail);

    /// Runs the `onComplete` of the latest request, once.
    virtual void CallOnVideoAdShownCallback();

    bool IsAbleToShowAdType(AdType adType) const;
    virtual bool NeedToShowAd(AdType adType);

    /// These do nothing before the service is initialised.
    virtual void ShowBannerAd();
    virtual void HideBannerAd();

    bool IsInitialized() const { return isInitialized; }
    AdType CurrentAdType() const { return currentAdType; }
    AdState CurrentAdState() const { return currentAdState; }
    core::Handle<BaseAdProvider> AdProvider() const { return adProvider.get(); }
    IAdTrackingConsentProvider& AdTrackingConsentProvider() const { return core::Require(consentProvider.get()); }

    const BaseAdSettingsSO& AdSettings;

    /// Reaches the provider only through Init.
    bool IsAdMuted;

    core::Signal<AdType> AdShowAttempted;
    core::Signal<AdType> AdRequested;
    core::Signal<AdType> AdLoaded;
    core::Signal<AdType> AdDisplayed;
    core::Signal<AdType> AdHidden;
    core::Signal<AdType, AdFailedReason> AdAttemptFailed;
    core::Signal<AdType, AdFailedReason> AdFailed;
    core::Signal<AdType, const AnalyticsData&> AdRevenuePaid;
    core::Signal<AdState> InitStart;
    core::Signal<AdState> InitFinish;

protected:
    virtual void AdHiddenHandler(AdType adType);
    virtual void FailAd(AdType adType, AdFailedReason reason);

    /// The pause before the next attempt after that many, in milliseconds: 0, 2000, 4000, 8000, ...
    virtual int GetAdLoadingAttemptDelay(int attempt) const;

    /// The sum of all the pauses of one request, in milliseconds.
    std::int64_t GetMaxAdLoadingRetryDelay() const;

private:
    void InitCompleteHandler(const core::Action& onComplete);
    void StartWaitForAdCoroutine(AdType adType, core::Action onComplete);
    void StopWaitForAdCoroutine() { ++currentWait; }
    core::Task<> WaitForAdCoroutine(AdType adType, core::Action onComplete, int wait);
    void TryToMakeAdLoadingAttempt(AdType adType, const core::Action& onComplete);
    void RequestAdFromProvider(AdType adType, const core::Action& onComplete);
    void ChangeVideoAdState(AdType adType, AdState newState, AdFailedReason reason = AdFailedReason::PROVIDER_FAULT);

    void AdDisplayedHandler(AdType adType);
    void AdLoadedHandler(AdType adType);
    void AdAttemptFailedHandler(AdType adType);
    void AdRevenuePaidHandler(AdType adType, const std::optional<AnalyticsData>& revenueData);
    void Trace(std::string_view handler, AdType adType) const;

    std::shared_ptr<BaseAdProvider> adProvider;
    std::shared_ptr<IAdShowingStrategy> adStrategy;
    std::shared_ptr<IAdTrackingConsentProvider> consentProvider;
    std::shared_ptr<INetworkReachabilityProvider> networkReachabilityProvider;

    bool isInitialized = false;
    AdType currentAdType = AdType::NONE;
    AdState currentAdState = AdState::NONE;
    core::Action onAdShownCallback;
    int currentAdLoadingAttempt = 0;
    double lastAdLoadingAttemptTime = 0;

    /// A wait ends when this is no longer its number. That also stops one in its first step, before it has a handle.
    int currentWait = 0;
    core::RoutineHost routines;
};

} // namespace tarnwick::code
