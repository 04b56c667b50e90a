#pragma once

#include "shell/ui/element/OverlayScreens.h"

namespace tarnwick::vyk {

/// Stands behind the ad service's consent dialog, and goes on to the first game scene once that service is ready, or
/// has been waited for as long as an ad would be.
class UserConsentScreenController : public BaseUIElementWithBgOverlayController {
protected:
    void OnCreate() override;

private:
    void OnAdServiceInitialized();
    void StartTheGame();

    bool hasStartedTheGame = false;
};

} // namespace tarnwick::vyk
