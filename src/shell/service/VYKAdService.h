#pragma once

#include "framework/ads/AdShowingStrategies.h"
#include "framework/ads/BaseAdService.h"

namespace tarnwick::vyk {

/// Paces interstitials by time, and always allows banners.
class VYKAdShowingStrategy : public code::SimpleTimePeriodAdShowingStrategy {
public:
    using SimpleTimePeriodAdShowingStrategy::SimpleTimePeriodAdShowingStrategy;

    bool NeedToShowAd(code::AdType adType) override;
};

/// The game's ads: it silences the music for a video ad, and keeps the banner to the ordinary raid scene. The locator
/// has it under this class and under BaseAdService.
class VYKAdService : public code::BaseAdService {
public:
    using BaseAdService::BaseAdService;

    bool NeedToShowAd(code::AdType adType) override;
    void ShowVideoAd(code::AdType adType, core::Action onComplete, core::Action onFail) override;

    /// These two do nothing in any other scene.
    void ShowGameLevelBanner();
    void HideGameLevelBanner();

private:
    void ShowBannerAd() override { throw core::NotImplementedError(); }
    void HideBannerAd() override { throw core::NotImplementedError(); }

    void AdHiddenHandler(code::AdType adType) override;
    void FailAd(code::AdType adType, code::AdFailedReason reason) override;
    void ResumeMusicAfter(code::AdType adType) const;
};

} // namespace tarnwick::vyk
