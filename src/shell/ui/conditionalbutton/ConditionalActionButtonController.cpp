/*
 * Runs one of two actions on a tap, and shows beforehand which it would be. Init must come first,
 * since checks and taps use the condition and the image that it stores.
 */
#include "shell/ui/conditionalbutton/ConditionalActionButtonController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/ui/conditionalbutton/ConditionItems.h"

namespace tarnwick::vyk {

void ConditionalActionButtonController::Fields(core::FieldTable& fields) {
    fields.Required("conditionsPanel", conditionsPanel).Required("button", button);
    fields("disabledImageSprite", disabledImageSprite);
}

void ConditionalActionButtonController::Init(core::Action whenTrue, core::Action whenFalse,
                                             std::function<bool()> actionCondition) {
    buttonImage = button->Object().GetComponent<engine::Image>();
    // Taken before any check can swap the sprite. A second Init while the button looks disabled
    // would keep the disabled sprite as the original, and would subscribe to the click again.
    originalImageSprite = buttonImage->GetSprite();
    onConditionTrue = std::move(whenTrue);
    onConditionFalse = std::move(whenFalse);
    condition = std::move(actionCondition);
    button->Clicked.Subscribe(this, &ConditionalActionButtonController::OnButtonClick);
}

void ConditionalActionButtonController::CheckCondition() {
    conditionValue = condition();
    if (disabledImageSprite != nullptr) {
        buttonImage->SetSprite(conditionValue ? originalImageSprite : disabledImageSprite);
    }
    conditionsPanel->UpdateConditionItems(conditionValue);
}

void ConditionalActionButtonController::CheckConditionWithItems(const std::vector<UIItemData>& items) {
    // New items come first, so that the check colours them and not the ones they replace.
    conditionsPanel->InitItems(items);
    CheckCondition();
}

void ConditionalActionButtonController::OnButtonClick() {
    // Evaluated afresh, as things may have changed since the last check. The sprite and costs stay
    // as they are until the next CheckCondition.
    conditionValue = condition();
    Tapped();
    // An empty action is skipped, so such a tap still raises Tapped but does nothing more.
    if (const core::Action& action = conditionValue ? onConditionTrue : onConditionFalse) {
        action();
    }
}

} // namespace tarnwick::vyk
