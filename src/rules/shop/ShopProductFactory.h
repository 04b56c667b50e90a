#pragma once

#include "rules/AuthoredEntityFactory.h"
#include "rules/shop/ShopProduct.h"

namespace tarnwick::vyk {

/// Lists the shop's products.
class ShopProductFactory : public AuthoredEntityFactory<ShopProduct> {
public:
    explicit ShopProductFactory(code::SimpleLocator& locator)
        : AuthoredEntityFactory(locator, "New shop products cannot be created dynamically") {}

    using AuthoredEntityFactory::Get;

    /// The first product with that identifier, or null.
    const ShopProduct* Get(std::string_view productId) const {
        for (const auto& product : GetAll()) {
            if (product->ProductId == productId) {
                return product.Get();
            }
        }
        return nullptr;
    }
};

} // namespace tarnwick::vyk
