/*
 * Wires up three small elements: a button that raises the settings event, a label that takes the
 * device's version string, and a button that opens an address. Each does its work in a single
 * setup callback and leaves the rest to the event or the engine.
 */
#include "shell/ui/settings/SettingsElements.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rules/context/GameContext.h"

namespace tarnwick::vyk {

void GameSettingsButtonController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    // Raises an event instead of calling the screen, so this button needs no reference to it.
    Object().GetComponent<engine::Button>()->Clicked.Subscribe(this,
                                                               [] { Game().GlobalUIContext.ShowGameSettingsPopup(); });
}

void AppVersionController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields.Required("appVersionText", appVersionText);
}

void AppVersionController::OnCreate() {
    appVersionText->SetText(GetEngine().GetDevice().Info().version);
}

void OurGameButtonController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields("androidGameURL", androidGameURL)("iosGameURL", iosGameURL);
}

void OurGameButtonController::OnCreate() {
    // The Android address alone decides: without it the object is switched off and gets no click
    // handler, even where iosGameURL is filled in.
    if (androidGameURL.empty()) {
        Object().SetActive(false);
        return;
    }
    Object().GetComponent<engine::Button>()->Clicked.Subscribe(
        this, [this] { GetEngine().GetDevice().OpenAddress(androidGameURL); });
}

} // namespace tarnwick::vyk
