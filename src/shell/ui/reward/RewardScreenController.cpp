/*
 * Opens the reward popup when the global UI context announces one, filling in the title and rows
 * before the screen animates in. The particle effects are prepared once at creation and queued on
 * the sequencer at each showing.
 */
#include "shell/ui/reward/RewardScreenController.h"

#include "framework/animation/AnimationSequencer.h"
#include "rules/context/GameContext.h"
#include "rules/item/GameItemService.h"
#include "shell/ui/element/BaseUIFXController.h"
#include "shell/ui/item/BaseUIItemsPanelController.h"

namespace tarnwick::vyk {

void RewardScreenController::Fields(core::FieldTable& fields) {
    BaseUIItemsScreenWithBgOverlayController::Fields(fields);
    fields.Required("showRewardFX", showRewardFX);
}

void RewardScreenController::OnCreate() {
    InitCloseButtons();
    Game().GlobalUIContext.ShowRewardPopup.Subscribe(this, &RewardScreenController::Show);
    Game().GlobalUIContext.Locator.Add<RewardScreenController>(this);
    showRewardFX->InitEffects();
}

void RewardScreenController::Show(const std::string& title, const ItemCollection& items) {
    // Leaves before the panel is touched, so an empty collection does not overwrite a title and
    // rows already on display.
    if (items.IsEmpty()) {
        return;
    }
    itemsPanel->InitTitle(title);
    itemsPanel->InitItems(GameItemService::GetUIItemDataFromGameItems(items));
    SwitchUIAnimated(true);
    Sequencer().EnqueueAnimation(
        code::ScriptAnimationProvider([this] { showRewardFX->Effects.Play(); }, 0, this, "UI reward particles"));
}

} // namespace tarnwick::vyk
