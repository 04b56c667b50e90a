/*
 * Runs the rows of the shop. The base class keeps the product and wires the info button, then has
 * the subclass wire the buy button and write the offer. Gold products are bought through the shop
 * service, the energy row plays a rewarded ad, and store products leave the payment to a
 * StorePurchaseButton. Successful gold and store purchases end in the same reward popup.
 */
#include "shell/ui/shop/ShopProductControllers.h"

#include "engine/sdk/StorePurchaseButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/BaseAdService.h"
#include "framework/i18n/II18nService.h"
#include "framework/log/Log.h"
#include "rules/context/GameContext.h"
#include "rules/context/ShopContext.h"
#include "rules/item/GameItemService.h"
#include "rules/player/EnergyManagementService.h"
#include "rules/shop/ShopService.h"
#include "shell/service/IAPService.h"
#include "shell/ui/i18n/Translate.h"
#include "shell/ui/timer/EnergyTimerControllers.h"

namespace tarnwick::vyk {

namespace {

// Only announces the items, turning the product's array into the collection that the popup takes;
// nothing is granted here.
void ShowPurchase(const ShopProduct& product) {
    BaseController::Game().GlobalUIContext.ShowRewardPopup(
        Translate(BaseShopProductController::I18N_SHOP_PRODUCT_PURCHASE_SUCCESSFUL_KEY),
        GameItemService::ArrayToDictionary(product.Items));
}

} // namespace

void BaseShopProductController::Fields(core::FieldTable& fields) {
    BaseUIItemController::Fields(fields);
    fields.Required("infoButton", infoButton).Required("buyButton", buyButton);
}

// The product is stored before InitBuyButton and ShowOffer, whose overrides read it. Its address
// is kept and not a copy, so it must outlive the row. Call this once for a row, since each call
// subscribes to the buttons again.
void BaseShopProductController::Init(const UIItemData& data, const ShopProduct& rowProduct) {
    Init(data);
    product = &rowProduct;
    infoButton->Clicked.Subscribe(this, [this] { Game().ShopContext->ShowProductInfo(product); });
    InitBuyButton();
    ShowOffer();
}

void BaseShopProductController::OnEnable() {
    // A row can be enabled before it has a product. Nothing is shown then, and Init calls
    // ShowOffer itself later.
    if (product != nullptr) {
        ShowOffer();
    }
}

void ShopProductController::InitBuyButton() {
    buyButton->Clicked.Subscribe(this, &ShopProductController::OnBuyProduct);
}

void ShopProductController::ShowOffer() {
    Description->SetText(
        Translate(I18N_SHOP_PRODUCT_PRICE_TEMPLATE_KEY, {Service<ShopService>().GetProductPrice(*product)}));
}

void ShopProductController::OnBuyProduct() const {
    // The service answers only yes or no, so each refusal leads to the same message.
    if (Service<ShopService>().PurchaseProduct(*product)) {
        ShowPurchase(*product);
    } else {
        Game().GlobalUIContext.ShowErrorMessage(I18N_SHOP_PRODUCT_PURCHASE_FAILED_KEY, {},
                                                &Service<code::II18nService>());
        code::Log::log("Shop", "Purchase failed!");
    }
}

void ShopProductEnergyForAdsController::Fields(core::FieldTable& fields) {
    BaseShopProductController::Fields(fields);
    fields.Required("timerController", timerController);
}

void ShopProductEnergyForAdsController::InitBuyButton() {
    buyButton->Clicked.Subscribe(this, OnBuyProduct);
}

void ShopProductEnergyForAdsController::ShowOffer() {
    timerController->FollowPlayer(); // The row outlives a profile that the console resets.
}

void ShopProductEnergyForAdsController::OnBuyProduct() {
    // Full energy is turned away before the ad starts, so that nobody watches one for nothing.
    if (Service<EnergyManagementService>().IsEnergyMaximal()) {
        Game().GlobalUIContext.ShowInfoMessage(I18N_MESSAGE_POPUP_TEXT_ENERGY_MAX_KEY, {},
                                               &Service<code::II18nService>());
        return;
    }
    // The refill is handed over as a callback, so this method grants nothing by itself. It
    // captures nothing, and so does not depend on the row still being there.
    const auto restoreEnergy = [] { Service<EnergyManagementService>().RestoreMaxEnergy(); };
    Service<code::BaseAdService>().ShowVideoAd(code::AdType::REWARDED, restoreEnergy, {});
}

void ShopProductIAPController::InitBuyButton() {
    const auto purchase = buyButton->Object().GetComponent<engine::StorePurchaseButton>();
    purchase->ProductId = product->ProductId;

    // The application listens, since the shop may have rebuilt its rows by the time that a payment goes through.
    purchase->PurchaseCompleted.Subscribe(&App(), [bought = product](const std::string& id) {
        // The service is told before the popup opens. The handler works from the captured product
        // pointer and not from the row, so the product has to live until the payment is through.
        Service<IAPService>().OnPurchaseComplete(id);
        ShowPurchase(*bought);
    });
    // Subscribed through the application too, and without any use of the row, as a failure may
    // also arrive late. The service gets the reason as its enum name.
    purchase->PurchaseFailed.Subscribe(&App(), [](const std::string& id, engine::PurchaseFailure reason) {
        Service<IAPService>().OnPurchaseFailed(id, std::string(core::EnumName(reason)));
    });
}

void ShopProductIAPController::ShowOffer() {
    Description->SetText(Service<IAPService>().GetProductPrice(*product));
}

} // namespace tarnwick::vyk
