/*
 * Raises and lowers a curtain on the ad service's signals, and fills a bar with the share of the
 * allowed wait that has passed. An attempt to show an ad starts the clock, and the ad's display or
 * failure lowers the curtain again. Showing and hiding use the same NeedsCurtain test, so a banner
 * moves nothing.
 */
#include "shell/ui/loading/AdsLoadingScreenController.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "framework/ads/BaseAdService.h"
#include "framework/i18n/II18nService.h"
#include "rules/context/GameContext.h"

namespace tarnwick::vyk {

namespace {

code::BaseAdService& Ads() {
    return BaseController::Service<code::BaseAdService>();
}

bool NeedsCurtain(code::AdType adType) {
    const std::string& scene = engine::Engine::Current().Scenes.ActiveScene()->Name;
    return adType != code::AdType::BANNER && scene != ApplicationController::APPLICATION_SCENE &&
           scene != ApplicationController::USER_CONSENT_SCENE;
}

} // namespace

void AdsLoadingScreenController::Fields(core::FieldTable& fields) {
    LoadingScreenController::Fields(fields);
    fields.Required("progressIndicator", progressIndicator);
}

// Does not call the base version, so this curtain follows the ad service and not
// ToggleGameLoading.
void AdsLoadingScreenController::BindToLoading() {
    Ads().InitStart.Subscribe(this, &AdsLoadingScreenController::OnAdServiceInitStart);
    Ads().InitFinish.Subscribe(this, &AdsLoadingScreenController::OnAdServiceInitFinish);
    Ads().AdShowAttempted.Subscribe(this, &AdsLoadingScreenController::ShowAdsLoadingScreen);
    Ads().AdDisplayed.Subscribe(this, &AdsLoadingScreenController::HideAdsLoadingScreen);
    Ads().AdFailed.Subscribe(this, &AdsLoadingScreenController::OnAdFailed);
}

void AdsLoadingScreenController::OnFrame() {
    if (IsOn()) {
        // The subtraction is done in double and only the small difference is narrowed, so a long
        // session does not make the bar jerky.
        const auto waited = static_cast<float>(GetEngine().Time.Time - waitForAdStartTime);
        // With a limit of 10 seconds, 4 seconds waited give 0.4, and 10 or more give 1. A limit of
        // 0 also gives 1, since the comparison fails before any division.
        progressIndicator->FillAmount = waited < maxWaitForAdSeconds ? waited / maxWaitForAdSeconds : 1;
    }
}

void AdsLoadingScreenController::ShowAdsLoadingScreen(code::AdType adType) {
    if (!NeedsCurtain(adType)) {
        return;
    }
    // Each call that gets here restarts the clock and the bar, even when the curtain is already on
    // and Toggle has no slide to play.
    maxWaitForAdSeconds = static_cast<float>(Ads().AdSettings.MaxWaitForAdSeconds);
    waitForAdStartTime = GetEngine().Time.Time;
    progressIndicator->FillAmount = 0;
    progressIndicator->Object().SetActive(true);
    Toggle(true);
}

void AdsLoadingScreenController::HideAdsLoadingScreen(code::AdType adType) {
    if (NeedsCurtain(adType)) {
        Toggle(false);
    }
}

void AdsLoadingScreenController::OnAdServiceInitStart(code::AdState state) {
    if (state == code::AdState::NONE) {
        progressIndicator->Object().SetActive(false);
    }
    ShowAdsLoadingScreen(Ads().CurrentAdType());
}

void AdsLoadingScreenController::OnAdServiceInitFinish(code::AdState state) {
    // While a show attempt is under way the curtain stays, and AdDisplayed or AdFailed takes it
    // down.
    if (state != code::AdState::SHOW_ATTEMPTED) {
        HideAdsLoadingScreen(Ads().CurrentAdType());
    }
}

void AdsLoadingScreenController::OnAdFailed(code::AdType adType, code::AdFailedReason /*reason*/) {
    if (adType == code::AdType::BANNER) {
        return;
    }
    // The type is captured by value, because the action can run after this handler has returned.
    // For a rewarded ad it does nothing, so a failed one is not reported as shown.
    const auto goOnUnlessRewarded = [adType] {
        if (adType != code::AdType::REWARDED) {
            Ads().CallOnVideoAdShownCallback();
        }
    };
    Game().GlobalUIContext.ShowErrorMessage(I18N_MESSAGE_POPUP_TEXT_AD_SHOW_FAILED_KEY, goOnUnlessRewarded,
                                            &Service<code::II18nService>());
    HideAdsLoadingScreen(adType);
}

} // namespace tarnwick::vyk
