#pragma once

#include "raid/ui/RaidButtons.h"

namespace tarnwick::vyk {

/// The button that folds the raid's menu out and in.
class DropdownMenuController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;
    /// The hud hides behind the result screens; a menu left open would come back with it, as though the touch that
    /// closed the screen had opened it.
    void OnDisable() override;

private:
    void ToggleMenu();
    void FoldMenu();

    core::Handle<engine::Button> dropdownButton;
    core::Handle<engine::SceneObject> menu;
    core::Handle<RestartRaidButtonController> restartRaidButton;
};

} // namespace tarnwick::vyk
