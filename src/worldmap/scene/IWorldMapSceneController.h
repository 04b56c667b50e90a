#pragma once

#include "shell/controller/ControllerInterfaces.h"

namespace tarnwick::vyk {

class WorldMapAreaModel;

/// What the map's UI and adapters ask of their scene.
class IWorldMapSceneController : public virtual ISceneController, public virtual IShopAwareController {
public:
    /// Leaves for a raid in the hero's area; without the energy for it, it only logs a warning.
    virtual void StartRaid() = 0;
    /// Opens the info window of the hero's area.
    virtual void ShowAreaInfo() = 0;

    virtual void ExploreArea(WorldMapAreaModel& area) = 0;
    virtual void ConquerArea(WorldMapAreaModel& area) = 0;
    virtual void UpgradeArea(WorldMapAreaModel& area) = 0;

    virtual IUIController& UIController() const = 0;
    virtual IPlayerInputController& PlayerInputController() const = 0;
};

} // namespace tarnwick::vyk
