#include "shell/ui/loading/UserConsentScreenController.h"

#include "framework/ads/BaseAdService.h"
#include "rules/context/GameContext.h"

namespace tarnwick::vyk {

void UserConsentScreenController::OnCreate() {
    Service<code::BaseAdService>().Init(core::Guard(this, OnAdServiceInitialized));
}

void UserConsentScreenController::OnAdServiceInitialized() {
    Game().GlobalUIContext.ToggleGameLoading(true, [] { App().LoadInitialScene(); });
}

} // namespace tarnwick::vyk
