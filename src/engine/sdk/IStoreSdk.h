#pragma once

#include "core/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace tarnwick::engine {

/// Something that the store sells for real money.
struct StoreProduct {
    std::string id;
    double localizedPrice = 0;
    /// Such as "$1.99", or "1,99 $" for a player who reads German: it names the currency.
    std::string localizedPriceText;
    /// ISO 4217.
    std::string currencyCode;
};

enum class PurchaseFailure {
    STORE_UNAVAILABLE,
    PRODUCT_UNAVAILABLE,
    PURCHASE_PENDING,
    USER_CANCELLED,
    PAYMENT_DECLINED
};

/// What the game needs of an in-app purchase store. Main thread only.
class IStoreSdk {
public:
    /// Is given nothing when the product was bought.
    using PurchaseCallback = std::function<void(std::optional<PurchaseFailure>)>;

    virtual ~IStoreSdk() = default;

    /// Starts the store's online services; the task throws when they cannot start. The catalogue does not wait for it.
    virtual core::Task<> InitializeServices(std::string environment) = 0;

    /// Whether the catalogue has arrived.
    virtual bool IsInitialized() const = 0;
    /// Nothing when the store does not know the product, or has no catalogue yet.
    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;

    /// Asks the player to pay. `onDone` runs once, and for a refusal possibly inside the call.
    virtual void Purchase(const std::string& id, PurchaseCallback onDone) = 0;
};

} // namespace tarnwick::engine
