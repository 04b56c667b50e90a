#include "engine/sdk/StorePurchaseButton.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace tarnwick::engine {

void StorePurchaseButton::OnCreate() {
    Object().GetComponent<Button>()->Clicked.Subscribe(this, &StorePurchaseButton::Purchase);
}

void StorePurchaseButton::Purchase() {
    // The listeners are copied, so that a payment still reaches them when the button has gone meanwhile.
    const auto report = [id = ProductId, completed = PurchaseCompleted,
                         failed = PurchaseFailed](std::optional<PurchaseFailure> failure) {
        if (failure) {
            failed(id, *failure);
        } else {
            completed(id);
        }
    };
    GetEngine().GetDevice().GetSdk<IStoreSdk>().Purchase(ProductId, report);
}

} // namespace tarnwick::engine
