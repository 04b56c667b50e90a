#pragma once

#include "engine/math/Math.h"
#include "shell/ui/item/BaseUIItemsPanelController.h"

namespace tarnwick::vyk {

/// One cost of an action: an icon, and an amount whose colour tells whether the action can be paid for.
class ConditionUIItemController : public BaseUIItemController {
public:
    void Fields(core::FieldTable& fields) override;

    /// Never translates the description, and leaves the title alone.
    void Init(const UIItemData& data) override;
    void UpdateConditionItem(bool conditionValue) const;

private:
    engine::Color conditionTrueDescriptionColor;
    engine::Color conditionFalseDescriptionColor;
};

/// The costs of an action.
class ConditionUIItemsPanelController : public BaseUIItemsPanelController {
public:
    void InitItems(const std::vector<UIItemData>& items) override;
    void UpdateConditionItems(bool conditionValue) const;

private:
    std::vector<core::Handle<ConditionUIItemController>> conditionItems;
};

} // namespace tarnwick::vyk
