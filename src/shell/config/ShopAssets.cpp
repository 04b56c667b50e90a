/*
 * Binds shop products to their data and checks them at two levels. A product checks its own id,
 * contents and price, while the storage compares products with one another, as no single product
 * can see that its id is taken.
 */
#include "shell/config/ShopAssets.h"

#include "shell/config/AddressFields.h"

namespace tarnwick::vyk {

void ShopProductSO::Fields(core::FieldTable& fields) {
    BaseEntitySO::Fields(fields);
    fields("productName", Name)("isInAppProduct", IsInAppProduct)("productId", ProductId)("description", Description);
    fields("items", Items)("price", Price)("group", Group)("inGroupOrder", InGroupOrder);
    SpriteField(fields, "icon", Icon);
}

void ShopProductSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems)
        .IsSet("productId", ProductId)
        .Items("items", Items)
        .Items("price", Price)
        .That(!IsInAppProduct || Price.empty(), "price", "must be empty for a store product");
}

void ShopProductStorageSO::Validate(std::vector<std::string>& problems) const {
    BaseStorageSO::Validate(problems);
    // The views point into the products' own ids and are dropped when the check ends. Empty slots
    // are skipped.
    std::set<std::string_view> seen;
    for (const ShopProduct* product : ItemsList) {
        if (product != nullptr) {
            AssetChecks(problems).That(seen.insert(product->ProductId).second, "items",
                                       fmt::format("uses the productId \"{}\" twice", product->ProductId));
        }
    }
}

} // namespace tarnwick::vyk
