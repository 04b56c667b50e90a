/*
 * Holds two pacing rules, one by number of requests and one by elapsed time. Callers ask
 * NeedToShowAd before a request and report displayed ads to OnAdShown, which restarts the count or
 * the clock. Asking is not free of effect in the counting rule, as each refusal moves it on.
 */
#include "framework/ads/AdShowingStrategies.h"

#include "engine/Engine.h"
#include "framework/ads/AdLog.h"

namespace tarnwick::code {

namespace {

// The types that the strategies may refuse; all others pass at once.
bool IsPaced(AdType adType) {
    return adType == AdType::INTERSTITIAL || adType == AdType::REWARDED_INTERSTITIAL;
}

core::DateTime UtcNow() {
    return engine::Engine::Current().GetDevice().UtcNow();
}

} // namespace

bool SimpleAttemptCountingAdShowingStrategy::NeedToShowAd(AdType adType) {
    LogAds("SimpleAttemptCountingAdShowingStrategy:NeedToShowAd, adType={}", adType);
    LogAds("currentAttempt={}", currentAttempt);
    // With 2 attempts the first two requests are refused and the third passes. The count then
    // stays at 2, so later requests pass as well until a paced ad is shown.
    if (!IsPaced(adType) || currentAttempt == attempts) {
        return true;
    }
    ++currentAttempt;
    return false;
}

void SimpleAttemptCountingAdShowingStrategy::OnAdShown(AdType adType) {
    LogAds("SimpleAttemptCountingAdShowingStrategy:OnAdShown, adType={}", adType);
    if (IsPaced(adType)) {
        LogAds("Reset currentAttempt");
        currentAttempt = 0;
    }
}

SimpleTimePeriodAdShowingStrategy::SimpleTimePeriodAdShowingStrategy(core::TimeSpan quietPeriod)
    : period(quietPeriod), lastTimeAdShown(UtcNow()) {}

bool SimpleTimePeriodAdShowingStrategy::NeedToShowAd(AdType adType) {
    LogAds("SimpleTimePeriodAdShowingStrategy:NeedToShowAd, adType={}, lastTimeAdShown={}, period={}", adType,
           TextOf(lastTimeAdShown), TextOf(period));
    if (!IsPaced(adType)) {
        LogAds("SimpleTimePeriodAdShowingStrategy:NeedToShowAd, the ad is not interstitial, needToShowAd=true");
        return true;
    }
    const core::TimeSpan difference = UtcNow() - lastTimeAdShown;
    LogAds("SimpleTimePeriodAdShowingStrategy:NeedToShowAd, time difference={}", TextOf(difference));
    LogAds("SimpleTimePeriodAdShowingStrategy:NeedToShowAd, needToShowAd={}", difference > period);
    // The period itself is still quiet: with 60 seconds, a request after exactly 60 is refused.
    return difference > period;
}

void SimpleTimePeriodAdShowingStrategy::OnAdShown(AdType adType) {
    LogAds("SimpleTimePeriodAdShowingStrategy:OnAdShown, adType={}", adType);
    lastTimeAdShown = UtcNow();
    LogAds("SimpleTimePeriodAdShowingStrategy:OnAdShown, new lastTimeAdShown={}", TextOf(lastTimeAdShown));
}

} // namespace tarnwick::code
