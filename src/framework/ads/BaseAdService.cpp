/*
 * Takes one video ad at a time from request to display. ShowVideoAd asks the strategy, initialises
 * the service if needed and starts a waiting coroutine, which polls the ad's state and requests
 * again after growing delays until the ad is displayed, the attempts are used up or time runs out.
 * The provider's events reach the handlers, which feed ChangeVideoAdState; that calls the hook of
 * each new state. Banners go past both the state and the coroutine.
 */
#include "framework/ads/BaseAdService.h"

#include "engine/Engine.h"
#include "engine/scene/Waits.h"
#include "framework/ads/AdLog.h"
#include "framework/network/NetworkReachability.h"
#include "framework/util/Actions.h"

namespace tarnwick::code {

namespace {

/// The most doublings of a second that still fit an int of milliseconds.
constexpr int MOST_DOUBLINGS = 21;

double GameClock() {
    return engine::Engine::Current().Time.Time;
}

} // namespace

BaseAdService::BaseAdService(SimpleLocator& locator, const BaseAdSettingsSO& settings,
                             std::shared_ptr<BaseAdProvider> provider, std::shared_ptr<IAdShowingStrategy> strategy,
                             std::shared_ptr<IAdTrackingConsentProvider> consent,
                             std::shared_ptr<INetworkReachabilityProvider> reachability, bool isAdMuted)
    : BaseService(locator), AdSettings(settings), IsAdMuted(isAdMuted), adProvider(std::move(provider)),
      adStrategy(std::move(strategy)), consentProvider(std::move(consent)),
      networkReachabilityProvider(std::move(reachability)), routines(engine::Engine::FailureLogger("AdService")) {
    if (adProvider) {
        adProvider->AdDisplayed.Subscribe(this, &BaseAdService::AdDisplayedHandler);
        adProvider->AdHidden.Subscribe(this, &BaseAdService::AdHiddenHandler);
        adProvider->AdLoaded.Subscribe(this, &BaseAdService::AdLoadedHandler);
        // Failing to load and failing to display share a handler, so both lead to another attempt.
        adProvider->AdLoadFailed.Subscribe(this, &BaseAdService::AdAttemptFailedHandler);
        adProvider->AdDisplayFailed.Subscribe(this, &BaseAdService::AdAttemptFailedHandler);
        adProvider->AdRevenuePaid.Subscribe(this, &BaseAdService::AdRevenuePaidHandler);
    }
}

void BaseAdService::Init(core::Action onComplete) {
    LogAds("BaseAdService:Init");
    InitStart(currentAdState);
    AdProvider()->Init(core::Guard(this, [this, onComplete] { InitCompleteHandler(onComplete); }), IsAdMuted);
}

void BaseAdService::InitCompleteHandler(const core::Action& onComplete) {
    LogAds("BaseAdService:InitCompleteHandler");
    // Set before the completion runs: the one that ShowVideoAd passes calls ShowVideoAd again,
    // which would otherwise initialise once more.
    isInitialized = true;
    CallIfSet(onComplete);
    InitFinish(currentAdState);
}

void BaseAdService::ShowVideoAd(AdType adType, core::Action onComplete, core::Action onFail) {
    LogAds("BaseAdService:ShowAd, adType = {}", adType);
    onAdShownCallback = onComplete;
    currentAdType = adType;
    if (NeedToShowAd(adType)) {
        // The coroutine makes its first request only from this state or from a failed attempt, so
        // it has to be set before the wait starts.
        ChangeVideoAdState(adType, AdState::SHOW_ATTEMPTED);
        if (!isInitialized) {
            LogAds("BaseAdService:ShowAd, AdService is not initialized!");
            // The repeated call asks the strategy again. A counting strategy that has let a
            // request through goes on doing so until an ad is shown, so the answer holds.
            Init([this, adType, onComplete, onFail] { ShowVideoAd(adType, onComplete, onFail); });
            return;
        }
        if (IsAbleToShowAdType(adType)) {
            StartWaitForAdCoroutine(adType, std::move(onComplete));
            return;
        }
        LogAds("BaseAdService:ShowAd, unable to show ad type {}, calling onComplete action", adType);
    } else {
        LogAds("BaseAdService:ShowAd no need to show ad, calling onComplete action");
    }
    ChangeVideoAdState(adType, AdState::NONE);
    // With no ad to wait for, the completion runs at once and the caller's flow goes on.
    CallIfSet(onComplete);
}

void BaseAdService::CallOnVideoAdShownCallback() {
    LogAds("BaseAdService:CallOnVideoAdShownCallback");
    CallOnce(onAdShownCallback);
}

bool BaseAdService::IsAbleToShowAdType(AdType adType) const {
    LogAds("BaseAdService:IsAbleToShowAdType, adProvider = {}", adProvider != nullptr);
    if (!adProvider) {
        return false;
    }
    const bool able = adProvider->IsAbleToShowAdType(adType);
    LogAds("BaseAdService:IsAbleToShowAdType, adProvider.IsAbleToShowAdType = {}", able);
    return able;
}

bool BaseAdService::NeedToShowAd(AdType adType) {
    LogAds("BaseAdService:NeedToShowAd");
    // Not a mere query: the counting strategy takes each refusal as an attempt.
    return core::Require(adStrategy.get()).NeedToShowAd(adType);
}

void BaseAdService::ShowBannerAd() {
    // Unlike a video ad, a banner does not start the initialisation; a request that comes too
    // early is dropped.
    if (!isInitialized) {
        LogAds("BaseAdService:ShowBanner, AdService is not initialized!");
    } else if (!NeedToShowAd(AdType::BANNER)) {
        LogAds("BaseAdService:ShowBannerAd no need to show ad");
    } else {
        LogAds("BaseAdService:ShowBanner");
        adProvider->ShowBannerAd();
    }
}

void BaseAdService::HideBannerAd() {
    if (isInitialized) {
        LogAds("BaseAdService:HideBanner");
        adProvider->HideBannerAd();
    }
}

void BaseAdService::StartWaitForAdCoroutine(AdType adType, core::Action onComplete) {
    // The old wait ends first, since two of them would both make requests for the one shared
    // state. The new wait gets currentWait as it stands after the stop.
    StopWaitForAdCoroutine();
    routines.Start(WaitForAdCoroutine(adType, std::move(onComplete), currentWait));
}

core::Task<> BaseAdService::WaitForAdCoroutine(AdType adType, core::Action onComplete, int wait) {
    LogAds("BaseAdService:WaitForAdCoroutine");
    const double adLoadingStartTime = GameClock();
    lastAdLoadingAttemptTime = adLoadingStartTime;
    // At 0 the delay is 0 as well, so the first request can go out in the first pass.
    currentAdLoadingAttempt = 0;
    LogAds("BaseAdService:WaitForAdCoroutine, adLoadingStartTime = {}", adLoadingStartTime);

    double timePassed = 0;
    // Tests the time measured in the pass before. With a limit of 10 seconds and an update each
    // second, the pass at 10 still runs and the wait ends at about 11. A limit of 0 fails without
    // any request.
    while (timePassed < AdSettings.MaxWaitForAdSeconds) {
        timePassed = GameClock() - adLoadingStartTime;
        LogAds("BaseAdService:WaitForAdCoroutine, timePassed = {}, adType = {}, adState = {}", timePassed, adType,
               currentAdState);
        // An ad that has loaded is about to be displayed, so its attempt is not over.
        const bool isAttemptUnderWay = currentAdState == AdState::REQUESTED || currentAdState == AdState::LOADED;
        // With a maximum of 3, the third request may still load and be displayed; only when it has
        // failed does the next pass end the wait.
        if (!isAttemptUnderWay && currentAdLoadingAttempt >= AdSettings.MaxAdLoadingAttempts) {
            LogAds("BaseAdService:WaitForAdCoroutine, all loading attempts were used - ad failed");
            // The failure may have been another type's preload, with this request's own load still running.
            adProvider->CancelAd(adType);
            FailAd(adType, AdFailedReason::PROVIDER_FAULT);
            co_return;
        }
        if (currentAdState == AdState::ATTEMPT_FAILED || currentAdState == AdState::SHOW_ATTEMPTED) {
            TryToMakeAdLoadingAttempt(adType, onComplete);
        }
        LogAds("BaseAdService:WaitForAdCoroutine, waiting for ad status update ...");
        co_await engine::WaitRealSeconds(AdSettings.AdStatusUpdatePeriodSeconds);
        // During the pause the ad may have been displayed or another request may have begun. An
        // outdated wait must leave before it touches the state, which is no longer its own.
        if (wait != currentWait) {
            co_return;
        }
    }
    LogAds("BaseAdService:WaitForAdCoroutine, failed to show {} in a time period specified in ad settings, "
           "stop waiting!",
           adType);
    // A load may still be running at this point. It is cancelled before the failure is reported,
    // so that its ad does not turn up afterwards.
    adProvider->CancelAd(adType);
    FailAd(adType, AdFailedReason::NO_INTERNET);
}

void BaseAdService::TryToMakeAdLoadingAttempt(AdType adType, const core::Action& onComplete) {
    const int delay = GetAdLoadingAttemptDelay(currentAdLoadingAttempt);
    LogAds("BaseAdService:TryToMakeAdLoadingAttempt, adLoadingAttemptDelay = {} for an attempt # {}", delay,
           currentAdLoadingAttempt);
    // The delay counts from the start of the last attempt, not from its failure: a request made at
    // second 10 allows the second one from second 12.
    const bool isDue = (GameClock() - lastAdLoadingAttemptTime) * 1000 >= delay;
    LogAds("BaseAdService:TryToMakeAdLoadingAttempt, isTimeForNewAttempt = {}", isDue);
    if (!isDue) {
        return;
    }
    const bool isReachable = networkReachabilityProvider && networkReachabilityProvider->IsNetworkReachable();
    LogAds("BaseAdService:TryToMakeAdLoadingAttempt, networkReachabilityProvider = {}, isNetworkReachable = {}",
           networkReachabilityProvider != nullptr, isReachable);
    // Without a reachability provider the network counts as reachable. While it is unreachable no
    // attempt is used up, so the next pass tries again and only the time limit ends the wait.
    if (isReachable || !networkReachabilityProvider) {
        ++currentAdLoadingAttempt;
        lastAdLoadingAttemptTime = GameClock();
        RequestAdFromProvider(adType, onComplete);
    }
}

int BaseAdService::GetAdLoadingAttemptDelay(int attempt) const {
    // Attempts 0, 1, 2 and 3 give 0, 2000, 4000 and 8000 milliseconds. At 21 doublings the result
    // is 2,097,152,000; one more would overflow an int.
    return attempt <= 0 ? 0 : 1000 << std::min(attempt, MOST_DOUBLINGS);
}

std::int64_t BaseAdService::GetMaxAdLoadingRetryDelay() const {
    // Three attempts add up to 14,000. The sum needs 64 bits, since two delays at the cap already
    // exceed an int.
    std::int64_t sum = 0;
    for (int attempt = 1; attempt <= AdSettings.MaxAdLoadingAttempts; ++attempt) {
        sum += GetAdLoadingAttemptDelay(attempt);
    }
    return sum;
}

void BaseAdService::RequestAdFromProvider(AdType adType, const core::Action& onComplete) {
    LogAds("BaseAdService: RequestAdFromProvider");
    // Set before the provider is called, so that an event raised within that call is not
    // overwritten.
    ChangeVideoAdState(adType, AdState::REQUESTED);
    // The fail action stays empty, because failures are taken from the provider's events.
    adProvider->ShowVideoAd(adType, onComplete, {});
}

void BaseAdService::ChangeVideoAdState(AdType adType, AdState newState, AdFailedReason reason) {
    // The state belongs to the video ad, and a banner that loads or fails meanwhile must not
    // disturb it.
    if (adType == AdType::BANNER) {
        return;
    }
    LogAds("BaseAdService:ChangeVideoAdState from {} to {}, adType = {}", currentAdState, newState, adType);
    // The new state is stored before its hook runs, so the hook sees it. Setting the same state
    // twice calls no hook the second time.
    if (std::exchange(currentAdState, newState) == newState) {
        return;
    }
    switch (newState) {
    case AdState::NONE:
        return;
    case AdState::SHOW_ATTEMPTED:
        return AdShowAttempted(adType);
    case AdState::REQUESTED:
        return AdRequested(adType);
    case AdState::LOADED:
        return AdLoaded(adType);
    case AdState::DISPLAYED:
        // A displayed ad ends the wait first, or the time limit could still report it as failed.
        StopWaitForAdCoroutine();
        return AdDisplayed(adType);
    case AdState::HIDDEN:
        return AdHidden(adType);
    case AdState::ATTEMPT_FAILED:
        return AdAttemptFailed(adType, reason);
    case AdState::FAILED:
        return AdFailed(adType, reason);
    }
}

void BaseAdService::FailAd(AdType adType, AdFailedReason reason) {
    Trace("FailAd", adType);
    // A failure is reported once; further calls change nothing until the state has moved on.
    if (currentAdState != AdState::FAILED) {
        StopWaitForAdCoroutine();
        ChangeVideoAdState(adType, AdState::FAILED, reason);
    }
}

void BaseAdService::AdDisplayedHandler(AdType adType) {
    Trace("AdDisplayedHandler", adType);
    // The strategy hears of banners too, although the state change below ignores them.
    core::Require(adStrategy.get()).OnAdShown(adType);
    ChangeVideoAdState(adType, AdState::DISPLAYED);
}

void BaseAdService::AdHiddenHandler(AdType adType) {
    Trace("AdHiddenHandler", adType);
    ChangeVideoAdState(adType, AdState::HIDDEN);
}

void BaseAdService::AdLoadedHandler(AdType adType) {
    Trace("AdLoadedHandler", adType);
    if (adType == AdType::BANNER) {
        // Calls the hook directly, as ChangeVideoAdState returns early for banners.
        AdLoaded(adType);
    } else {
        ChangeVideoAdState(adType, AdState::LOADED);
    }
}

void BaseAdService::AdAttemptFailedHandler(AdType adType) {
    Trace("AdAttemptFailedHandler", adType);
    if (adType == AdType::BANNER) {
        AdAttemptFailed(adType, AdFailedReason::PROVIDER_FAULT);
    } else {
        // Only marks the failure; the waiting coroutine sees it in its next pass and decides
        // whether to try again.
        ChangeVideoAdState(adType, AdState::ATTEMPT_FAILED);
    }
}

void BaseAdService::AdRevenuePaidHandler(AdType adType, const std::optional<AnalyticsData>& revenueData) {
    Trace("AdRevenuePaidHandler", adType);
    // A payment reported without data goes no further.
    if (revenueData) {
        AdRevenuePaid(adType, *revenueData);
    }
}

void BaseAdService::Trace(std::string_view handler, AdType adType) const {
    LogAds("BaseAdService:{}, adType = {}, current status = {}", handler, adType, currentAdState);
}

} // namespace tarnwick::code
