#pragma once

#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::engine {
class Text;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

class ConditionalActionButtonController;
class PlayerProfileModel;
class WorldMapArea;

/// A button that starts a raid: it names the area and the raid, shows the cost, and follows the player's energy.
class BaseStartRaidButtonController : public BaseUIElementController {
public:
    static constexpr const char* I18N_RAID_AREA_INFO_KEY = "raid.area.info";
    static constexpr const char* I18N_RAID_LEVEL_INFO_KEY = "raid.level.info";
    static constexpr const char* I18N_RAID_AREA_COMPLETED_KEY = "raid.area.completed";

    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

    /// Shows the area's raid cost, and whether the player can pay.
    void CheckStartRaidCondition(const WorldMapArea& area) const;

    /// The same, and the texts, either of which the button may lack.
    void UpdateButtonInfo(const WorldMapArea& area) const;

protected:
    void OnSceneChangeCleanup() override;

    virtual void StartRaid() = 0;
    virtual void NotEnoughResourcesToStartRaid() = 0;
    virtual bool HasResourcesToStartRaid() const;

    core::Handle<ConditionalActionButtonController> actionButton;

private:
    core::Handle<engine::Text> areaInfo;
    core::Handle<engine::Text> levelInfo;
    core::Handle<PlayerProfileModel> player;
};

} // namespace tarnwick::vyk
