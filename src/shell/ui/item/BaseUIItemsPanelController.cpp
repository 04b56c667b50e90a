/*
 * Rebuilds a list of rows from data: the old rows are cleaned up, the panel is cleared, and then
 * one row per entry is created and initialised in the order of the data. CleanupItem and InitItem
 * are the steps a subclass can replace for a single row.
 */
#include "shell/ui/item/BaseUIItemsPanelController.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace tarnwick::vyk {

void BaseUIItemsPanelController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields("itemsPanelTitle", itemsPanelTitle).Required("itemsPanel", itemsPanel)("itemTemplate", ItemTemplate);
}

void BaseUIItemsPanelController::InitItems(const std::vector<UIItemData>& items) {
    CleanupItems();
    ClearChildren(*itemsPanel);
    int index = 0;
    for (const UIItemData& data : items) {
        const auto address = data.RowTemplate.empty() ? ItemTemplate : engine::TemplateAddress{data.RowTemplate};
        // The index counts from 0. This class's InitItem ignores it, but an override can use it.
        InitItem(*GetEngine().Scenes.InstantiateNow(address, *itemsPanel), data, index++);
    }
}

void BaseUIItemsPanelController::InitTitle(std::string title) const {
    if (itemsPanelTitle) {
        itemsPanelTitle->SetText(std::move(title));
    }
}

void BaseUIItemsPanelController::CleanupItems() {
    // Going backwards, a CleanupItem that takes its row out of the panel does not shift the rows
    // still to come: 3 rows are visited as 2, 1, 0. An empty panel starts at -1 and skips the
    // loop.
    for (int index = itemsPanel->ChildCount() - 1; index >= 0; --index) {
        CleanupItem(itemsPanel->Child(index));
    }
}

void BaseUIItemsPanelController::CleanupItem(engine::SceneObject& row) {
    if (const auto item = row.GetComponent<BaseUIItemController>()) {
        item->Cleanup();
    }
}

void BaseUIItemsPanelController::InitItem(engine::SceneObject& row, const UIItemData& data, int /*index*/) {
    row.GetComponent<BaseUIItemController>()->Init(data);
}

} // namespace tarnwick::vyk
