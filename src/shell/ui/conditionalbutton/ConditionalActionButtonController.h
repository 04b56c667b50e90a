#pragma once

#include "core/Signal.h"
#include "engine/assets/AssetReferences.h"
#include "engine/scene/Component.h"
#include "rules/item/UIItemData.h"

namespace tarnwick::engine {
class Button;
class Image;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

class ConditionUIItemsPanelController;

/// A button that shows what its action costs, and runs one of two actions by a condition. It looks disabled while the
/// condition is false, but still answers.
class ConditionalActionButtonController : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override;

    /// Call it once. Either action may be empty; all three are kept for this component's life.
    void Init(core::Action whenTrue, core::Action whenFalse, std::function<bool()> actionCondition);

    /// Evaluates the condition, and shows the result on the button and its costs.
    void CheckCondition();
    void CheckConditionWithItems(const std::vector<UIItemData>& items);

    /// The result at the latest check or tap.
    bool ConditionValue() const { return conditionValue; }

    /// Raised by a tap once the condition has been evaluated, before the action runs.
    core::Signal<> Tapped;

private:
    void OnButtonClick();

    core::Handle<ConditionUIItemsPanelController> conditionsPanel;
    core::Handle<engine::Button> button;
    const engine::Sprite* disabledImageSprite = nullptr;

    core::Handle<engine::Image> buttonImage;
    const engine::Sprite* originalImageSprite = nullptr;
    core::Action onConditionTrue;
    core::Action onConditionFalse;
    std::function<bool()> condition;
    bool conditionValue = false;
};

} // namespace tarnwick::vyk
