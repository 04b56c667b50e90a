/*
 * Asks whether the shop is unlocked when the input context becomes ready, and either hides the
 * button without a handler or lets its clicks open the shop through the scene's controller.
 */
#include "shell/ui/shop/ShopButtonController.h"

#include "engine/ui/Button.h"
#include "rules/shop/ShopService.h"

namespace tarnwick::vyk {

void ShopButtonController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    if (!Service<ShopService>().IsShopUnlocked()) {
        SwitchVisibility(false);
        return;
    }
    Object().GetComponent<engine::Button>()->Clicked.Subscribe(
        this, [this] { SceneController<IShopAwareController>()->ShowShop(); });
}

} // namespace tarnwick::vyk
