#pragma once

#include "shell/controller/ControllerInterfaces.h"

namespace tarnwick::vyk {

/// The raid's screens, as its scene controller sees them.
class IRaidUIController : public virtual IUIController {
public:
    virtual void OnRaidCompleted() = 0;
    virtual void OnHeroDefeated() = 0;
    virtual void OnShowRaidInfo() = 0;
    virtual void OnGetExtraLoot() = 0;
    virtual void OnResetActiveRaidTower() = 0;
    virtual void OnGetExtraLootFailed() = 0;
    virtual void OnResetActiveRaidTowerFailed() = 0;
};

/// The raid's input, as the turn buttons see it.
class IRaidPlayerInputController : public virtual IPlayerInputController {
public:
    /// Turns the hero's floor by one room: 1 is to the right and -1 to the left.
    virtual void TurnCurrentSection(int direction) = 0;
};

/// What the raid's buttons can ask for.
class IRaidSceneController : public virtual ISceneController, public virtual IShopAwareController {
public:
    virtual void PlayNextRaid() = 0;
    virtual void RestartRaid() = 0;
    virtual void ReturnToWorldMap() = 0;
    virtual void ShowRaidInfo() = 0;
    virtual void GetExtraLoot() = 0;
    virtual void ResetActiveRaidTower() = 0;
    virtual IRaidPlayerInputController& PlayerInputController() const = 0;
    virtual IRaidUIController& UIController() const = 0;
};

} // namespace tarnwick::vyk
