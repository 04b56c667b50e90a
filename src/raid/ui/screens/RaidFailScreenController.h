#pragma once

#include "raid/ui/screens/BaseRaidResultScreenController.h"
#include "shell/ui/element/BaseUIFXController.h"

namespace tarnwick::vyk {

/// Tells of a defeat, and offers a new try at the tower, once in a raid.
class RaidFailScreenController : public BaseRaidResultScreenController {
public:
    void Fields(core::FieldTable& fields) override;
    void SwitchAndOverlayUIAnimated(bool isVisible, float duration = VISIBILITY_DURATION) override;
    void OnResetActiveRaidTower();

private:
    core::Handle<engine::SceneObject> resetActiveRaidTowerButton;
    /// It plays before the screen is active, so it must stand outside it.
    core::Handle<BaseUIFXController> raidFailFX;
};

} // namespace tarnwick::vyk
