/*
 * Settles what a request for the shop leads to, on behalf of the scene controllers' ShowShop.
 */
#include "shell/controller/BaseSceneController.h"

#include "framework/i18n/II18nService.h"
#include "rules/shop/ShopService.h"

namespace tarnwick::vyk {

void ShowShopIfUnlocked(const code::SimpleLocator& locator, ShopLayout shopLayout) {
    constexpr const char* I18N_MESSAGE_POPUP_TEXT_RESOURCES_NOTENOUGH_KEY = "message.popup.text.resources.notenough";
    const auto game = locator.Get<GameContext>();
    if (locator.Get<ShopService>()->IsShopUnlocked()) {
        game->ShopContext->ShowShopLayout(shopLayout);
    } else {
        // The message gets the key rather than a finished text, with the i18n service beside it.
        // The requested layout plays no part here.
        game->GlobalUIContext.ShowInfoMessage(I18N_MESSAGE_POPUP_TEXT_RESOURCES_NOTENOUGH_KEY, nullptr,
                                              locator.Get<code::II18nService>().Get());
    }
}

} // namespace tarnwick::vyk
