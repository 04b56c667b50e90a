/*
 * Publishes the authored products to the game context, lists and prices them, and sells them for
 * items of the player's profile. The context holds plain pointers to the factory's products, in
 * the factory's order. A sale by id finds the product and then takes the same path as one by
 * reference: check, withdraw, deposit, save.
 */
#include "rules/shop/ShopService.h"

#include "framework/formatter/NumberFormatter.h"
#include "rules/context/GameContext.h"
#include "rules/item/GameItemService.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/save/GameContextService.h"

#include <fmt/core.h>
#include <set>

namespace tarnwick::vyk {

ShopService::ShopService(code::SimpleLocator& locator, ShopProductFactory& productFactory)
    : BaseService(locator), factory(&productFactory) {
    for (const auto& product : factory->GetAll()) {
        shopContext.Products.push_back(product.Get());
    }
    // The game context gets the address of a member, so this service must stay in place for as
    // long as the context is used.
    locator.Get<GameContext>()->ShopContext = &shopContext;
    CheckProductIds();
}

std::vector<const ShopProduct*> ShopService::GetAllProducts() const {
    // Sorting a copy leaves the context's order alone, and products equal in group and place keep
    // the factory's order.
    auto products = shopContext.Products;
    std::stable_sort(products.begin(), products.end(),
                     [](const ShopProduct* left, const ShopProduct* right) { return left->ComesBefore(*right); });
    return products;
}

std::string ShopService::GetProductPrice(const ShopProduct& product) const {
    for (const auto& [item, amount] : product.Price) {
        if (item == Locator->Get<GameItemService>()->Gold) {
            return code::NumberFormatter::FormatInteger(amount);
        }
    }
    throw core::NotImplementedError("Can't determine product price");
}

bool ShopService::PurchaseProduct(const ShopProduct& product) {
    const auto profile = Locator->Get<PlayerProfileService>();
    const auto price = GameItemService::ArrayToDictionary(product.Price);
    const auto items = GameItemService::ArrayToDictionary(product.Items);
    if (!profile->HasEnoughResources(price)) {
        return false;
    }
    profile->WithdrawResources(price);
    profile->DepositResources(items);
    // Saving comes after both changes, so this save holds the payment and the goods together.
    Locator->Get<GameContextService>()->SaveGameContext();
    return true;
}

bool ShopService::PurchaseProduct(std::string_view productId) {
    const ShopProduct* product = factory->Get(productId);
    if (product == nullptr) {
        throw core::NotImplementedError(fmt::format("Can't get product by id {}", productId));
    }
    return PurchaseProduct(*product);
}

bool ShopService::IsShopUnlocked() const {
    return Locator->Get<PlayerProfileService>()->HasGameItem(Locator->Get<GameItemService>()->ShopUnlockedReward);
}

void ShopService::UnlockShop() {
    Locator->Get<PlayerProfileService>()->DepositGameItem(Locator->Get<GameItemService>()->ShopUnlockedReward, 1);
}

void ShopService::CheckProductIds() const {
    std::set<std::string_view> seen;
    for (std::size_t index = 0; index < shopContext.Products.size(); ++index) {
        const std::string& productId = shopContext.Products[index]->ProductId;
        // A repeated id is reported at the index of its second product, as the first is already in
        // the set; ShopProductFactory::Get would never reach that second one.
        if (productId.empty() || !seen.insert(productId).second) {
            throw core::DataError(fmt::format("Bad product id {} on index {}", productId, index));
        }
    }
}

} // namespace tarnwick::vyk
