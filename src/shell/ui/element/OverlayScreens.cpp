/*
 * Shows and hides an element together with the overlay behind it, and lets buttons close it. The
 * overlay's button and the close button both lead to Close, which hides through SwitchUIAnimated,
 * so the overlay goes along with the screen.
 */
#include "shell/ui/element/OverlayScreens.h"

#include "engine/ui/Button.h"
#include "shell/ui/item/BaseUIItemsPanelController.h"

namespace tarnwick::vyk {

void BaseUIElementWithBgOverlayController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields("backgroundOverlay", backgroundOverlay);
}

void BaseUIElementWithBgOverlayController::SwitchUIAnimated(bool isVisible, float /*duration*/, bool immediate,
                                                            bool /*skipStartNotification*/) {
    if (isVisible && backgroundOverlay) {
        SwitchObjectAnimated(backgroundOverlay, true, 0);
    }
    // Only a show keeps `immediate`: with isVisible false the last argument is false, so a hide is
    // animated even when the caller asked for an immediate one.
    SwitchObjectAnimated(Element(), isVisible, VISIBILITY_DURATION, isVisible && immediate);
    if (!isVisible && backgroundOverlay) {
        SwitchObjectAnimated(backgroundOverlay, false, 0);
    }
}

core::Handle<engine::Button> BaseUIElementWithBgOverlayController::OverlayButton() const {
    return backgroundOverlay ? backgroundOverlay->GetComponent<engine::Button>() : nullptr;
}

void BaseUIScreenWithBgOverlayController::Fields(core::FieldTable& fields) {
    BaseUIElementWithBgOverlayController::Fields(fields);
    fields("closeButton", closeButton);
}

void BaseUIScreenWithBgOverlayController::Calls(engine::CallTable& calls) {
    calls("Close", this, &BaseUIScreenWithBgOverlayController::Close);
}

void BaseUIScreenWithBgOverlayController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementWithBgOverlayController::OnPlayerInputContextReady(controller);
    InitCloseButtons();
}

void BaseUIScreenWithBgOverlayController::Close() {
    SwitchUIAnimated(false);
}

void BaseUIScreenWithBgOverlayController::InitCloseButtons() {
    for (const auto& button : {OverlayButton(), closeButton}) {
        if (button) {
            // Clearing first keeps a repeated call from running Close twice per click. It also
            // drops listeners that others added earlier.
            button->Clicked.Clear();
            // Close is virtual, so a subclass's override is what runs on a click.
            button->Clicked.Subscribe(this, &BaseUIScreenWithBgOverlayController::Close);
        }
    }
}

void BaseUIItemsScreenWithBgOverlayController::Fields(core::FieldTable& fields) {
    BaseUIScreenWithBgOverlayController::Fields(fields);
    fields("itemsPanel", itemsPanel);
}

} // namespace tarnwick::vyk
