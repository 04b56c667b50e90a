/*
 * Fills a hero type's quick hint and picks its icon afresh at each opening: the item's own if the
 * profile holds the item, the locked one otherwise.
 */
#include "worldmap/hud/WorldMapHeroTypeQuickHintButtonController.h"

#include "rules/player/PlayerProfileService.h"
#include "shell/config/AddressFields.h"

namespace tarnwick::vyk {

void WorldMapHeroTypeQuickHintButtonController::Fields(core::FieldTable& fields) {
    QuickHintButtonController::Fields(fields);
    SpriteField(fields, "lockedHeroIcon", lockedHeroIcon);
}

void WorldMapHeroTypeQuickHintButtonController::Init(const GameItem& gameItem,
                                                     const core::Handle<QuickHintPanelController>& hintPanel,
                                                     const code::SimpleLocator& locator) {
    heroTypeGameItem = &gameItem;
    playerProfileService = locator.Get<PlayerProfileService>();
    // An item without UI data skips the base Init, though it is still remembered as the hero
    // type's item.
    if (const auto hint = gameItem.ToUIItemData()) {
        Init(*hint, hintPanel);
    }
}

void WorldMapHeroTypeQuickHintButtonController::ShowHintPanel() {
    if (heroTypeGameItem != nullptr) {
        // Ownership is asked here and not in Init, so a hero gained in between shows his own icon
        // at the next opening.
        data.Icon = playerProfileService->HasGameItem(heroTypeGameItem) ? heroTypeGameItem->Icon : lockedHeroIcon;
    }
    QuickHintButtonController::ShowHintPanel();
}

} // namespace tarnwick::vyk
