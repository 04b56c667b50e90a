#pragma once

#include "shell/ui/startraid/BaseStartRaidButtonController.h"

namespace tarnwick::vyk {

class WorldMapAreaModel;

/// Starts a raid in the hero's area, and shakes whenever he arrives in one.
class WorldMapStartRaidButtonController : public BaseStartRaidButtonController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

protected:
    /// Once, and not while animations play.
    void StartRaid() override;
    void NotEnoughResourcesToStartRaid() override;

private:
    void OnHeroEntersArea(const core::Handle<WorldMapAreaModel>& area);
    void UpdateButtonIcon(const WorldMapArea& area) const;

    core::Handle<engine::SceneObject> raidIcon;
    core::Handle<engine::SceneObject> areaCompletedIcon;
    bool isButtonPressed = false;
};

} // namespace tarnwick::vyk
