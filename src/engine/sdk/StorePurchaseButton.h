#pragma once

#include "engine/scene/Component.h"
#include "engine/sdk/IStoreSdk.h"

namespace tarnwick::engine {

/// Makes a tap on its object's Button buy a product from the store.
class StorePurchaseButton : public Component {
public:
    std::string ProductId;

    /// Both carry the product's identifier.
    core::Signal<const std::string&> PurchaseCompleted;
    core::Signal<const std::string&, PurchaseFailure> PurchaseFailed;

protected:
    void OnCreate() override;

private:
    void Purchase();
};

} // namespace tarnwick::engine
