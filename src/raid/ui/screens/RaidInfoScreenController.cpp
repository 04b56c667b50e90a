/*
 * Fills the list of actor kinds from the hero's active tower, once when the input context is ready
 * and again whenever the raid signals his move to another tower. Each filling collects the tower's
 * distinct types, sorts them, turns them into rows and fits the scroll window to the panel.
 */
#include "raid/ui/screens/RaidInfoScreenController.h"

#include "engine/ui/RectTransform.h"
#include "rules/actor/ActorType.h"
#include "rules/context/RaidDataContext.h"
#include "rules/raid/CurrentRaid.h"
#include "rules/raid/RaidModel.h"
#include "rules/tower/TowerModel.h"
#include "shell/ui/item/BaseUIItemsPanelController.h"

#include <algorithm>

namespace tarnwick::vyk {

namespace {

// Actors in the rooms must have a type: a null one, as the hero has, would be dereferenced by the
// sort or by the making of rows.
std::vector<const ActorType*> SortedActorTypesIn(const Tower& tower) {
    std::vector<const ActorType*> types;
    for (const auto& section : tower.Sections) {
        for (const auto& room : section->Rooms) {
            for (const auto& actor : room->Actors) {
                if (std::ranges::find(types, actor->ActorType) == types.end()) {
                    types.push_back(actor->ActorType);
                }
            }
        }
    }
    // A guard of tier 3 comes before a blocker of tier 1, since the archetype decides first. Types
    // that tie on both keep the order in which the tower's rooms first show them.
    std::ranges::stable_sort(types, [](const auto* left, const auto* right) { return left->SortsBefore(*right); });
    return types;
}

} // namespace

void RaidInfoScreenController::Fields(core::FieldTable& fields) {
    BaseUIItemsScreenWithBgOverlayController::Fields(fields);
    fields.Required("scrollList", scrollList);
}

void RaidInfoScreenController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIItemsScreenWithBgOverlayController::OnPlayerInputContextReady(controller);
    const auto context = CurrentRaid(Locator());
    ShowActorsOf(context->Raid->Entity->TowerAt(context->ActiveTower));
    // The signal tells only of later moves, so the call above has to cover the tower he is already
    // in.
    context->Raid->HeroMoveToTower.Subscribe(
        this, [this](const core::Handle<TowerModel>& tower, int /*towerIndex*/) { ShowActorsOf(*tower->Entity); });
}

void RaidInfoScreenController::ShowActorsOf(const Tower& tower) const {
    std::vector<UIItemData> rows;
    for (const ActorType* type : SortedActorTypesIn(tower)) {
        rows.push_back(type->ToUIItemData());
    }
    itemsPanel->InitItems(rows);
    // Read after InitItems, since the height has to be that of the new rows.
    const float height = itemsPanel->Object().GetComponent<engine::RectTransform>()->LocalRect().Size().y;
    scrollList->SetSizeDelta({scrollList->SizeDelta().x, height});
}

} // namespace tarnwick::vyk
