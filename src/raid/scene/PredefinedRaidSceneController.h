#pragma once

#include "raid/scene/RaidSceneController.h"

namespace tarnwick::vyk {

/// Plays a raid that is written out in the area's settings, and has no next one.
class PredefinedRaidSceneController : public RaidSceneController {
public:
    void PlayNextRaid() override;
};

} // namespace tarnwick::vyk
