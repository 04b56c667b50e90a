/*
 * Shows the raid's result and info screens, and keeps the ad banner and the panel that makes room
 * for it in step with them. The banner appears when the player's input is ready, goes when a
 * result is due, comes back when the tower is reset and is cleaned up on a scene change. The
 * panel's original position is stored once, and each adjustment starts from it. Without an ad
 * service the screens still work and the banner steps are skipped.
 */
#include "raid/ui/RaidUIController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "framework/ads/mediation/MediationAdProvider.h"
#include "framework/log/Log.h"
#include "framework/log/LogPrefix.h"
#include "raid/ui/screens/RaidFailScreenController.h"
#include "raid/ui/screens/RaidInfoScreenController.h"
#include "raid/ui/screens/RaidWinScreenController.h"
#include "rules/raid/CurrentRaid.h"
#include "shell/service/VYKAdService.h"

#include <fmt/format.h>

namespace tarnwick::vyk {

namespace {

using code::Log;
using code::LogPrefix;

core::Handle<VYKAdService> FindAdService() {
    return BaseController::Locator().Get<VYKAdService>();
}

std::string PointText(engine::Vec2 point) {
    return fmt::format("({}, {})", point.x, point.y);
}

void LogBannerMeasures(const engine::Rect& banner, float density) {
    const engine::Screen& screen = engine::UISystem::Current().GetScreen();
    const engine::Vec2 low = screen.safeArea.min;
    // The far edges are turned into insets: on a screen 2400 high whose safe area ends at 2300,
    // the top inset is 100.
    const engine::Vec2 high = screen.size - screen.safeArea.max;
    Log::log(LogPrefix::ADS, "RaidUIController:AdjustUIForBannerAd, banner rect = {} to {}", PointText(banner.min),
             PointText(banner.max));
    Log::log(LogPrefix::ADS, "RaidUIController:AdjustUIForBannerAd, density = {}", density);
    Log::log(LogPrefix::ADS,
             "RaidUIController:AdjustUIForBannerAd, safe area insets = [top:{}, bottom:{}, left:{}, right:{}]", high.y,
             low.y, low.x, high.x);
}

} // namespace

void RaidUIController::Fields(core::FieldTable& fields) {
    BaseUIController::Fields(fields);
    fields("adBannerAffectedElement", adBannerAffectedElement);
}

void RaidUIController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIController::OnPlayerInputContextReady(controller);
    // Subclasses without a banner override this and CleanupBannerAd with empty bodies, and the two
    // have to be overridden together.
    InitBannerAd();
}

void RaidUIController::OnRaidCompleted() {
    Log::log("", "RaidUIController:OnRaidCompleted!");
    ShowResultScreen(GetUIElement<RaidWinScreenController>());
}

void RaidUIController::OnHeroDefeated() {
    ShowResultScreen(GetUIElement<RaidFailScreenController>());
}

void RaidUIController::ShowResultScreen(const core::Handle<BaseUIElementController>& screen) {
    // The screen waits for running animations, so the handle is captured by value to outlast this
    // call. The banner below is hidden without that wait.
    StartRoutine(WaitForAnimationsRoutine([screen] {
        // The player may have returned to the map during the last fight.
        if (CurrentRaid(Locator())) {
            screen->SwitchAndOverlayUIAnimated(true);
        }
    }));
    if (const auto adService = FindAdService()) {
        adService->HideGameLevelBanner();
    }
}

void RaidUIController::OnShowRaidInfo() {
    GetUIElement<RaidInfoScreenController>()->SwitchAndOverlayUIAnimated(true);
}

void RaidUIController::OnGetExtraLoot() {
    GetUIElement<RaidWinScreenController>()->OnGetExtraLoot();
}

void RaidUIController::OnResetActiveRaidTower() {
    GetUIElement<RaidFailScreenController>()->OnResetActiveRaidTower();
    if (const auto adService = FindAdService()) {
        // Brings back the banner that ShowResultScreen hid at the defeat.
        adService->ShowGameLevelBanner();
    }
}

void RaidUIController::OnSceneChangeCleanup() {
    CleanupBannerAd();
    BaseUIController::OnSceneChangeCleanup();
}

void RaidUIController::InitBannerAd() {
    const auto adService = FindAdService();
    if (!adService) {
        return;
    }
    if (adBannerAffectedElement) {
        // Must be stored before the first adjustment; later the position would already contain the
        // banner's height.
        originalAdBannerAffectedElementPosition = adBannerAffectedElement->AnchoredPosition();
    }
    adService->ShowGameLevelBanner();
    AdjustUIForBannerAd(*adService);
    // The adjustment above covers a banner whose layout is already known, and this subscription
    // covers one that loads later.
    adService->AdLoaded.Subscribe(this, &RaidUIController::OnAdLoadedHandler);
}

void RaidUIController::CleanupBannerAd() {
    if (const auto adService = FindAdService()) {
        adService->HideGameLevelBanner();
        adService->AdLoaded.Unsubscribe(this);
    }
}

void RaidUIController::OnAdLoadedHandler(code::AdType adType) {
    Log::log(LogPrefix::ADS, "RaidUIController:OnAdLoadedHandler");
    if (adType == code::AdType::BANNER) {
        // The service is used without a check because this handler is subscribed only after
        // InitBannerAd has found one. Other kinds of ad leave the layout alone.
        AdjustUIForBannerAd(*FindAdService());
    }
}

void RaidUIController::AdjustUIForBannerAd(const VYKAdService& adService) const {
    Log::log(LogPrefix::ADS, "RaidUIController:AdjustUIForBannerAd");
    // The simulated provider draws no banner.
    const auto* provider = dynamic_cast<const code::MediationAdProvider*>(adService.AdProvider().Get());
    if (!adService.IsInitialized() || !adService.IsAbleToShowAdType(code::AdType::BANNER) || !adBannerAffectedElement ||
        provider == nullptr) {
        return;
    }
    engine::RectTransform& panel = *adBannerAffectedElement;
    const engine::Rect banner = provider->GetBannerLayout();
    // The canvas scale converts the banner's height to the panel's units: 150 at a scale of 3
    // lifts the panel by 50.
    const float density = panel.GetCanvas()->ScaleFactor();
    LogBannerMeasures(banner, density);
    Log::log(LogPrefix::ADS,
             "RaidUIController:AdjustUIForBannerAd, buttons original anchored position = {}, position = {}",
             PointText(originalAdBannerAffectedElementPosition), PointText(panel.Object().Position()));

    // Adding to the original position and not to the current one lets this run again for each
    // loaded banner without the panel climbing higher every time.
    panel.SetAnchoredPosition(originalAdBannerAffectedElementPosition + engine::Vec2{0, banner.Size().y / density});
    Log::log(LogPrefix::ADS,
             "RaidUIController:AdjustUIForBannerAd, level buttons new anchored position = {}, position = {}",
             PointText(panel.AnchoredPosition()), PointText(panel.Object().Position()));
}

} // namespace tarnwick::vyk
