#pragma once

#include "rules/shop/ShopProduct.h"
#include "shell/config/BaseAssets.h"

namespace tarnwick::vyk {

/// An offer of the shop.
class ShopProductSO : public BaseEntitySO<ShopProduct> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

/// Every product of the shop.
class ShopProductStorageSO : public BaseStorageSO<ShopProduct> {
public:
    void Validate(std::vector<std::string>& problems) const override;
};

} // namespace tarnwick::vyk
