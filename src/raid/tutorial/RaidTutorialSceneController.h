#pragma once

#include "raid/scene/PredefinedRaidSceneController.h"

namespace tarnwick::vyk {

/// Plays the first raid: it cannot be lost, costs no energy, shows no ads, and pays only the first time.
class RaidTutorialSceneController : public PredefinedRaidSceneController {
public:
    void RestartRaid() override;
    void ReturnToWorldMap() override;
    void ResetActiveRaidTower() override;

protected:
    void OnHeroDefeated() override;
    void OnRaidCompleted() override;
};

} // namespace tarnwick::vyk
