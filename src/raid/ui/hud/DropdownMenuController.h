#pragma once

#include "raid/ui/RaidButtons.h"

namespace tarnwick::vyk {

/// The button that folds the raid's menu out and in.
class DropdownMenuController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

private:
    void ToggleMenu();
    void FoldMenu();

    core::Handle<engine::Button> dropdownButton;
    core::Handle<engine::SceneObject> menu;
    core::Handle<RestartRaidButtonController> restartRaidButton;
};

} // namespace tarnwick::vyk
