#include "engine/sdk/StorePurchaseButton.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace tarnwick::engine {

void StorePurchaseButton::OnCreate() {
    Object().GetComponent<Button>()->Clicked.Subscribe(this, &StorePurchaseButton::Purchase);
}

void StorePurchaseButton::Purchase() {
    const auto report = [this, id = ProductId](std::optional<PurchaseFailure> failure) {
        if (failure) {
            PurchaseFailed(id, *failure);
        } else {
            PurchaseCompleted(id);
        }
    };
    GetEngine().GetDevice().GetSdk<IStoreSdk>().Purchase(ProductId, core::Guard(this, report));
}

} // namespace tarnwick::engine
