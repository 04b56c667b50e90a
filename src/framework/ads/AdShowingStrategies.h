#pragma once

#include "core/Time.h"
#include "framework/ads/AdTypes.h"

namespace tarnwick::code {

/// Decides whether an ad is due.
class IAdShowingStrategy {
public:
    virtual ~IAdShowingStrategy() = default;

    virtual bool NeedToShowAd(AdType adType) = 0;

    /// Called for every displayed ad, of any type.
    virtual void OnAdShown(AdType adType) = 0;
};

/// After each interstitial, refuses a fixed number of requests for the next. Other types are always due.
class SimpleAttemptCountingAdShowingStrategy : public IAdShowingStrategy {
public:
    explicit SimpleAttemptCountingAdShowingStrategy(int refusedAttempts) : attempts(refusedAttempts) {}

    bool NeedToShowAd(AdType adType) override;
    void OnAdShown(AdType adType) final;

private:
    int attempts;
    int currentAttempt = 0;
};

/// Refuses interstitials for a period of device time after its construction and after an ad of any type.
class SimpleTimePeriodAdShowingStrategy : public IAdShowingStrategy {
public:
    explicit SimpleTimePeriodAdShowingStrategy(core::TimeSpan quietPeriod);

    bool NeedToShowAd(AdType adType) override;
    void OnAdShown(AdType adType) final;

private:
    core::TimeSpan period;
    core::DateTime lastTimeAdShown;
};

} // namespace tarnwick::code
