#include "raid/ui/hud/DropdownMenuController.h"

#include "rules/context/RaidGenerationContext.h"
#include "rules/raid/CurrentRaid.h"
#include "rules/worldmap/WorldMapArea.h"

namespace tarnwick::vyk {

void DropdownMenuController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields.Required("dropdownButton", dropdownButton).Required("menu", menu)("restartRaidButton", restartRaidButton);
}

void DropdownMenuController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    dropdownButton->Clicked.Subscribe(this, &DropdownMenuController::ToggleMenu);
    // Whatever an entry opens comes on top of the game, so the menu folds away rather than wait behind it.
    for (const auto& entry : menu->GetComponentsInChildren<engine::Button>(true)) {
        entry->Clicked.Subscribe(this, &DropdownMenuController::FoldMenu);
    }
    menu->SetActive(false);
}

void DropdownMenuController::OnDisable() {
    if (menu) {
        menu->SetActive(false);
    }
}

void DropdownMenuController::FoldMenu() {
    if (menu->IsActiveInHierarchy()) {
        SwitchObjectAnimated(menu, false);
    }
}

void DropdownMenuController::ToggleMenu() {
    const auto generation = CurrentRaidGeneration(Locator());
    if (!generation) {
        return; // The raid has been quit, and the curtain is on its way.
    }
    SwitchObjectAnimated(menu, !menu->IsActiveInHierarchy());
    if (restartRaidButton) {
        restartRaidButton->CheckStartRaidCondition(*generation->RaidWorldMapArea);
    }
}

} // namespace tarnwick::vyk
