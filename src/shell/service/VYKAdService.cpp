/*
 * Decides when ads may show, and keeps the music in step with video ads. ShowVideoAd suspends the
 * music, and the music comes back through ResumeMusicAfter when the ad is hidden, when it fails,
 * or at once if none got under way. Banners go through their own pair of methods, which act only
 * in the raid scene.
 */
#include "shell/service/VYKAdService.h"

#include "framework/ads/AdLog.h"
#include "framework/audio/IAudioService.h"
#include "shell/application/ApplicationController.h"

namespace tarnwick::vyk {

using code::AdType;
using code::LogAds;

bool VYKAdShowingStrategy::NeedToShowAd(AdType adType) {
    LogAds("VYKAdShowingStrategy:NeedToShowAd, adType={}", adType);
    if (adType == AdType::BANNER) {
        LogAds("VYKAdShowingStrategy:NeedToShowAd, always show banner ads!");
        return true;
    }
    return SimpleTimePeriodAdShowingStrategy::NeedToShowAd(adType);
}

bool VYKAdService::NeedToShowAd(AdType adType) {
    // Both answers are fetched before the log line, so the base is asked even when the type can't
    // be shown.
    const bool isAble = IsAbleToShowAdType(adType);
    const bool isDue = BaseAdService::NeedToShowAd(adType);
    LogAds("VYKAdService:NeedToShowAd, isInitialized = {}, IsAbleToShowAdType = {}, base.NeedToShowAd = {}",
           IsInitialized(), isAble, isDue);
    return IsInitialized() && isAble && isDue;
}

void VYKAdService::ShowVideoAd(AdType adType, core::Action onComplete, core::Action onFail) {
    if (const auto audio = Locator->Get<code::IAudioService>()) {
        audio->SuspendMusic();
    }
    BaseAdService::ShowVideoAd(adType, std::move(onComplete), std::move(onFail));
    // No ad is under way after the call, so the music is resumed here rather than left waiting for
    // an ad to be hidden.
    if (CurrentAdState() == code::AdState::NONE) {
        ResumeMusicAfter(adType);
    }
}

void VYKAdService::ShowGameLevelBanner() {
    LogAds("VYKAdService:ShowGameLevelBanner");
    if (ApplicationController::IsCurrentSceneRaid() && NeedToShowAd(AdType::BANNER)) {
        // Named with its class on purpose: a plain ShowBannerAd() would reach this class's
        // override, which throws. HideGameLevelBanner does the same.
        BaseAdService::ShowBannerAd();
    }
}

void VYKAdService::HideGameLevelBanner() {
    LogAds("VYKAdService:HideGameLevelBanner");
    if (ApplicationController::IsCurrentSceneRaid()) {
        BaseAdService::HideBannerAd();
    }
}

void VYKAdService::AdHiddenHandler(AdType adType) {
    ResumeMusicAfter(adType);
    BaseAdService::AdHiddenHandler(adType);
}

void VYKAdService::FailAd(AdType adType, code::AdFailedReason reason) {
    ResumeMusicAfter(adType);
    BaseAdService::FailAd(adType, reason);
}

void VYKAdService::ResumeMusicAfter(AdType adType) const {
    const auto audio = Locator->Get<code::IAudioService>();
    // A banner that fails or is hidden must not bring back music that a video ad has suspended.
    if (audio && adType != AdType::BANNER) {
        audio->ResumeMusic();
    }
}

} // namespace tarnwick::vyk
