/*
 * Answers price questions from the platform's store and passes finished purchases on to the shop.
 * Both paths look the product up through one helper, which gives nothing while the store is not
 * initialized. A missing product therefore costs the price text or the revenue signal, but not the
 * delivery.
 */
#include "shell/service/IAPService.h"

#include "engine/Engine.h"
#include "framework/log/Log.h"
#include "rules/VYKLogPrefix.h"
#include "rules/shop/ShopService.h"

namespace tarnwick::vyk {

namespace {

using code::Log;

constexpr const char* STORE_SERVICES_ENVIRONMENT = "production";

engine::IStoreSdk& Store() {
    return engine::Engine::Current().GetDevice().GetSdk<engine::IStoreSdk>();
}

// Nothing has two causes, a store that isn't initialized and a product it doesn't find; the log
// tells them apart.
std::optional<engine::StoreProduct> GetProductById(const std::string& productId) {
    if (!Store().IsInitialized()) {
        Log::log(VYKLogPrefix::IAP, "IAPService:GetProductById IAP controller is empty");
        return std::nullopt;
    }
    auto product = Store().FindProduct(productId);
    Log::log(VYKLogPrefix::IAP, "IAPService:GetProductById, productId = {}, product found = {}", productId,
             product.has_value());
    return product;
}

} // namespace

IAPService::IAPService(code::SimpleLocator& locator, bool initStoreServices)
    : BaseService(locator), routines(engine::Engine::FailureLogger("Store services")) {
    // Initialization runs as a routine that this service hosts, so the constructor doesn't wait
    // for its result. Without the flag, nothing is started here.
    if (initStoreServices) {
        routines.Start(Store().InitializeServices(STORE_SERVICES_ENVIRONMENT));
    }
}

std::string IAPService::GetProductPrice(const ShopProduct& product) const {
    Log::log(VYKLogPrefix::IAP, "IAPService:GetProductPrice, productId = {}, store initialized = {}", product.ProductId,
             Store().IsInitialized());
    const auto storeProduct = GetProductById(product.ProductId);
    // A price text of "4.99" with the code "EUR" comes out as "4.99EUR".
    Log::log(VYKLogPrefix::IAP, "iapProduct = {}", storeProduct ? storeProduct->id : "");
    // The store's text as the player's language writes money, then the currency's code, with nothing between.
    return storeProduct ? storeProduct->localizedPriceText + storeProduct->currencyCode : "?";
}

void IAPService::OnPurchaseComplete(const std::string& productId) {
    Log::log(VYKLogPrefix::IAP, "IAPService:OnPurchaseComplete of productId = {}", productId);
    // Delivery comes before the lookup, so the player gets the product even when the store can't
    // describe it. If this throws, no revenue is signalled.
    Locator->Get<ShopService>()->PurchaseProduct(productId);

    if (const auto product = GetProductById(productId)) {
        ProductPurchased(
            {{"id", product->id}, {"value", product->localizedPrice}, {"currency", product->currencyCode}});
    } else {
        Log::log(VYKLogPrefix::IAP,
                 "IAPService:OnPurchaseComplete can't get product data after purchase, productId = {}", productId);
    }
}

} // namespace tarnwick::vyk
