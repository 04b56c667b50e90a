#pragma once

#include "shell/ui/item/BaseUIItemController.h"

namespace tarnwick::engine {
class Button;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

class EnergyForAdsTimerController;
struct ShopProduct;

/// A row of the shop, with a button that buys its product and one that has the merchant describe it.
class BaseShopProductController : public BaseUIItemController {
public:
    static constexpr const char* I18N_SHOP_PRODUCT_PURCHASE_SUCCESSFUL_KEY = "shop.product.purchase.successful";
    static constexpr const char* I18N_SHOP_PRODUCT_PURCHASE_FAILED_KEY = "shop.product.purchase.failed";
    static constexpr const char* I18N_SHOP_PRODUCT_PRICE_TEMPLATE_KEY = "shop.product.price.template";

    void Fields(core::FieldTable& fields) override;

    using BaseUIItemController::Init;
    void Init(const UIItemData& data, const ShopProduct& rowProduct);

protected:
    void OnEnable() override;

    /// Runs once, when the row has its product.
    virtual void InitBuyButton() = 0;

    /// Runs then, and each time that the shop opens.
    virtual void ShowOffer() = 0;

    const ShopProduct* product = nullptr;
    core::Handle<engine::Button> buyButton;

private:
    core::Handle<engine::Button> infoButton;
};

/// A product that is paid for with gold.
class ShopProductController : public BaseShopProductController {
private:
    void InitBuyButton() override;
    void ShowOffer() override;
    void OnBuyProduct() const;
};

/// Full energy for watching an ad, with a cooldown.
class ShopProductEnergyForAdsController : public BaseShopProductController {
public:
    static constexpr const char* I18N_MESSAGE_POPUP_TEXT_ENERGY_MAX_KEY = "message.popup.text.energy.maximal";

    void Fields(core::FieldTable& fields) override;

private:
    void InitBuyButton() override;
    void ShowOffer() override;
    static void OnBuyProduct();

    core::Handle<EnergyForAdsTimerController> timerController;
};

/// A product that is paid for in the store; its buy button has a StorePurchaseButton.
class ShopProductIAPController : public BaseShopProductController {
private:
    void InitBuyButton() override;
    void ShowOffer() override;
};

} // namespace tarnwick::vyk
