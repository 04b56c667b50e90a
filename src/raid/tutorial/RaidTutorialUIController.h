#pragma once

#include "raid/ui/RaidUIController.h"

namespace tarnwick::vyk {

/// The raid's UI without the banner and the fail screen. There is no way out until the tutorial has been passed, and
/// no loot counter after that.
class RaidTutorialUIController : public RaidUIController {
public:
    void OnPlayerInputContextReady(ISceneController& controller) override;
    /// The tower is reset at once, so there is nothing to show.
    void OnHeroDefeated() override {}

protected:
    void OnCameraReady(IRaidCameraView& cameraView) override;
    void InitBannerAd() override {}
    void CleanupBannerAd() override {}
};

} // namespace tarnwick::vyk
