#pragma once

#include "shell/ui/element/OverlayScreens.h"

namespace tarnwick::vyk {

/// Stands behind the ad service's consent dialog, and goes on to the first game scene once that service is ready.
class UserConsentScreenController : public BaseUIElementWithBgOverlayController {
protected:
    void OnCreate() override;

private:
    static void OnAdServiceInitialized();
};

} // namespace tarnwick::vyk
