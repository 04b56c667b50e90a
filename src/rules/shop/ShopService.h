#pragma once

#include "framework/service/BaseService.h"
#include "rules/context/ShopContext.h"
#include "rules/shop/ShopProductFactory.h"

namespace tarnwick::vyk {

/// Lists and sells the shop's products.
class ShopService : public code::BaseService {
public:
    /// Publishes the shop context; throws a DataError for a product id that is empty or repeated.
    ShopService(code::SimpleLocator& locator, ShopProductFactory& productFactory);

    /// In the order of display.
    std::vector<const ShopProduct*> GetAllProducts() const;

    /// The price in gold, as digits. Throws for a product that costs no gold.
    std::string GetProductPrice(const ShopProduct& product) const;

    /// Takes the price in items, if there is one, gives the product and saves. False when the player cannot pay.
    bool PurchaseProduct(const ShopProduct& product);
    /// Throws for an unknown id.
    bool PurchaseProduct(std::string_view productId);

    bool IsShopUnlocked() const;
    void UnlockShop();

private:
    void CheckProductIds() const;

    core::Handle<ShopProductFactory> factory;
    ShopContext shopContext;
};

} // namespace tarnwick::vyk
