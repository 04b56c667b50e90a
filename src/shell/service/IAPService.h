#pragma once

#include "core/Routine.h"
#include "core/Signal.h"
#include "engine/sdk/IStoreSdk.h"
#include "framework/analytics/AnalyticsParameters.h"
#include "framework/service/BaseService.h"

namespace tarnwick::vyk {

struct ShopProduct;

/// The game's side of the store that sells for real money: prices, delivery and revenue.
class IAPService : public code::BaseService {
public:
    IAPService(code::SimpleLocator& locator, bool initStoreServices);

    /// The store's price text and currency code; "?" until the store knows the product.
    std::string GetProductPrice(const ShopProduct& product) const;

    /// Gives the player the product, and saves. Throws for a product that the shop does not know.
    void OnPurchaseComplete(const std::string& productId);
    /// The store has told the player why, and the game has nothing to undo.
    void OnPurchaseFailed(const std::string& /*productId*/, std::string_view /*reason*/) {}

    /// Carries "id", "value" and "currency".
    core::Signal<const code::AnalyticsData&> ProductPurchased;

private:
    core::RoutineHost routines;
};

} // namespace tarnwick::vyk
