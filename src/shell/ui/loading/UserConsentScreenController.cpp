/*
 * Starts the ad service and a timer together, and whichever finishes first leads on to the game.
 */
#include "shell/ui/loading/UserConsentScreenController.h"

#include "engine/scene/Waits.h"
#include "framework/ads/BaseAdService.h"
#include "rules/context/GameContext.h"

namespace tarnwick::vyk {

void UserConsentScreenController::OnCreate() {
    auto& ads = Service<code::BaseAdService>();
    ads.Init(core::Guard(this, [this] { OnAdServiceInitialized(); }));
    StartRoutine(engine::After(static_cast<float>(ads.AdSettings.MaxWaitForAdSeconds), [this] { StartTheGame(); }));
}

void UserConsentScreenController::OnAdServiceInitialized() {
    StartTheGame();
}

void UserConsentScreenController::StartTheGame() {
    // The exchange returns the old value, so only the first of the two calls gets through.
    if (!std::exchange(hasStartedTheGame, true)) {
        // The scene load is passed as the completion, so it waits until the curtain is closed.
        Game().GlobalUIContext.ToggleGameLoading(true, [] { App().LoadInitialScene(); });
    }
}

} // namespace tarnwick::vyk
