#pragma once

#include "raid/scene/RaidInterfaces.h"
#include "rules/context/RaidDataContext.h"
#include "rules/context/RaidPlayerInputContext.h"
#include "shell/ui/element/BaseUIController.h"
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::engine {
class RectTransform;
}

namespace tarnwick::code {
enum class AdType;
}

namespace tarnwick::vyk {

class VYKAdService;

/// The root of the raid's UI: it opens the screens, and shows the banner with the level buttons lifted over it.
class RaidUIController : public BaseUIController<RaidPlayerInputContext, RaidDataContext>,
                         public virtual IRaidUIController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

    /// These two open their screen once the queued animations have played.
    void OnRaidCompleted() override;
    void OnHeroDefeated() override;
    void OnShowRaidInfo() final;
    void OnGetExtraLoot() final;
    void OnResetActiveRaidTower() final;
    /// After a failed ad the offer stays on the screen.
    void OnGetExtraLootFailed() final {}
    void OnResetActiveRaidTowerFailed() final {}

protected:
    void OnSceneChangeCleanup() override;
    virtual void InitBannerAd();
    virtual void CleanupBannerAd();

private:
    void ShowResultScreen(const core::Handle<BaseUIElementController>& screen);
    void AdjustUIForBannerAd(const VYKAdService& adService) const;
    void OnAdLoadedHandler(code::AdType adType);

    /// It lies inside the safe area, as the banner does.
    core::Handle<engine::RectTransform> adBannerAffectedElement;
    engine::Vec2 originalAdBannerAffectedElementPosition{0};
};

/// Groups other elements, so that the start-up passes and the lookup reach them.
class RaidUIElementsContainer : public BaseUIElementController {};

} // namespace tarnwick::vyk
