#pragma once

#include "engine/assets/AssetReferences.h"
#include "shell/ui/item/BaseUIItemController.h"

namespace tarnwick::vyk {

/// A list that is rebuilt from row data. Every row template has a BaseUIItemController on its root.
class BaseUIItemsPanelController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;

    /// Replaces the rows; each is made from its data's RowTemplate, or else from ItemTemplate.
    virtual void InitItems(const std::vector<UIItemData>& items);

    /// Shows the text as it stands.
    void InitTitle(std::string title) const;

    engine::TemplateAddress ItemTemplate;

protected:
    virtual void CleanupItems();
    virtual void CleanupItem(engine::SceneObject& row);
    virtual void InitItem(engine::SceneObject& row, const UIItemData& data, int index);

    core::Handle<engine::Text> itemsPanelTitle;
    core::Handle<engine::SceneObject> itemsPanel;
};

} // namespace tarnwick::vyk
