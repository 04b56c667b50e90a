/*
 * Counts the taps on a button and shows a debug screen if the count is right when the time is up.
 * The first tap starts the window, later ones only count, and EndWindow judges the total and
 * resets it. Init must run first, since it supplies the locator, the parent and the subscription.
 */
#include "framework/debug/HiddenDebugButtonController.h"

#include "engine/Engine.h"
#include "engine/scene/Waits.h"

namespace tarnwick::code {

void HiddenDebugButtonController::Init(const core::Handle<SimpleLocator>& appLocator,
                                       const core::Handle<engine::SceneObject>& parent, std::string sceneName) {
    locator = appLocator;
    parentTransform = parent;
    parentScene = std::move(sceneName);
    const auto texts = Object().GetComponentsInChildren<engine::Text>(true);
    counterText = texts.empty() ? nullptr : texts.front();

    const auto button = Object().GetComponent<engine::Button>();
    button->Clicked.Clear();
    button->Clicked.Subscribe(this, &HiddenDebugButtonController::OnClick);
}

void HiddenDebugButtonController::ShowDebugPanel() {
    // The screen is made once; later calls show the same instance again.
    if (!debugScreenInstance) {
        engine::SceneManager& scenes = GetEngine().Scenes;
        const auto screen =
            scenes.InstantiateNow(debugScreenPrefab, parentTransform ? *parentTransform : *scenes.ActiveScene());
        if (!parentScene.empty()) {
            screen->SetParent(*scenes.Find(parentScene), false);
        }
        debugScreenInstance = screen->GetComponent<DebugScreenController>();
    }
    debugScreenInstance->Show(locator);
}

void HiddenDebugButtonController::OnClick() {
    if (debugScreenInstance && debugScreenInstance->Object().IsActiveSelf()) {
        return;
    }
    if (++clicksCounter == 1) {
        StartRoutine(engine::After(DEBUG_PANEL_OPEN_WAITING_PERIOD, [this] { EndWindow(); }));
    }
    ShowCounter();
}

void HiddenDebugButtonController::EndWindow() {
    // Zeroed before ShowCounter, which then hides the text, and so that the next tap starts a new
    // window.
    const int clicks = std::exchange(clicksCounter, 0);
    ShowCounter();
    // Judged only at the end of the window: seven taps open the screen, an eighth within the same
    // window prevents it.
    if (clicks == CLICKS_TO_OPEN_DEBUG_PANEL) {
        ShowDebugPanel();
    }
}

void HiddenDebugButtonController::ShowCounter() const {
    if (counterText) {
        counterText->SetText(std::to_string(clicksCounter));
        counterText->Object().SetActive(clicksCounter > 0);
    }
}

} // namespace tarnwick::code
