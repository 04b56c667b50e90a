/*
 * Shows the costs of an action and tints their amounts by whether its condition holds.
 */
#include "shell/ui/conditionalbutton/ConditionItems.h"

#include "engine/ui/Text.h"

namespace tarnwick::vyk {

void ConditionUIItemController::Fields(core::FieldTable& fields) {
    // The base's fields come first, so an item keeps them and adds its two colours.
    BaseUIItemController::Fields(fields);
    fields("conditionTrueDescriptionColor", conditionTrueDescriptionColor);
    fields("conditionFalseDescriptionColor", conditionFalseDescriptionColor);
}

void ConditionUIItemController::Init(const UIItemData& data) {
    ShowIcon(data);
    if (Description) {
        Description->SetText(data.Description);
    }
}

void ConditionUIItemController::UpdateConditionItem(bool conditionValue) const {
    Description->Tint = conditionValue ? conditionTrueDescriptionColor : conditionFalseDescriptionColor;
}

void ConditionUIItemsPanelController::InitItems(const std::vector<UIItemData>& items) {
    BaseUIItemsPanelController::InitItems(items);
    // Collected after the base has set up the items, so that the list holds the present ones.
    // Before the first InitItems it is empty, and UpdateConditionItems does nothing.
    conditionItems = itemsPanel->GetComponentsInChildren<ConditionUIItemController>();
}

void ConditionUIItemsPanelController::UpdateConditionItems(bool conditionValue) const {
    for (const auto& item : conditionItems) {
        item->UpdateConditionItem(conditionValue);
    }
}

} // namespace tarnwick::vyk
