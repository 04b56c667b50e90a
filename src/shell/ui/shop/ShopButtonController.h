#pragma once

#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::vyk {

/// Makes the button on its object open the shop; in a scene that began with the shop locked, it hides.
class ShopButtonController : public BaseUIElementController {
public:
    void OnPlayerInputContextReady(ISceneController& controller) override;
};

} // namespace tarnwick::vyk
