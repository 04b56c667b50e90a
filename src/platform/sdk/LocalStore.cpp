/*
 * Sells products from a catalogue that is read once, at construction. Purchase answers at once
 * when it cannot sell, and otherwise opens a dialog whose buttons give the answer later. The state
 * is read afresh at each step, so a change made while the dialog is open decides how the payment
 * ends.
 */
#include "platform/sdk/LocalStore.h"

#include "engine/scene/Waits.h"
#include "engine/ui/Image.h"
#include "platform/RequireAsset.h"

#include <fmt/core.h>

namespace tarnwick::platform {

using engine::PurchaseFailure;

namespace {

/// As the player's language writes money, with its own decimal sign and its own place for the currency.
std::string PriceText(double price) {
    std::string amount = fmt::format("{:.2f}", price);
    // Two decimals guarantee a point to replace: 4.5 becomes "4.50", and "4,50" where the
    // separator is a comma.
    amount.replace(amount.find('.'), 1, SdkText("locale.number.decimalSeparator"));
    return SdkText("sdk.store.price", {amount});
}

} // namespace

LocalStore::LocalStore(const engine::Device& device) {
    const core::ReadContext context("sdk/store_catalog.json", core::ReadContext::Mode::STRICT);
    const auto document = core::JsonDocument::Parse(RequireAsset(device, context.source), context.source);
    const core::JsonReader listings(document.Root(), context);
    for (const auto id : listings.Keys()) {
        core::Codec<Listing>::Read(listings.Member(id), catalog[std::string(id)]);
    }
}

core::Task<> LocalStore::InitializeServices(std::string /*environment*/) {
    // The state is tested again after the wait, so a stall that turns into OFFLINE throws, while
    // one that turns into FAILING passes.
    auto answered = engine::WaitUntil([this] { return State != Condition::STALLED; });
    co_await answered;
    // A failing store is reachable: it only declines the payments.
    if (!IsInitialized()) {
        throw core::Error("The store's services cannot be reached");
    }
}

std::optional<engine::StoreProduct> LocalStore::FindProduct(const std::string& id) const {
    const auto found = catalog.find(id);
    if (!IsInitialized() || found == catalog.end()) {
        return std::nullopt;
    }
    const double price = found->second.price;
    return engine::StoreProduct{id, price, PriceText(price), "USD"};
}

// The first reason that applies is the one reported: an unreachable store hides an unknown id, and
// an unknown id hides a dialog that is still open.
void LocalStore::Purchase(const std::string& id, PurchaseCallback onDone) {
    if (!IsInitialized()) {
        onDone(PurchaseFailure::STORE_UNAVAILABLE);
    } else if (!catalog.contains(id)) {
        onDone(PurchaseFailure::PRODUCT_UNAVAILABLE);
    } else if (dialog.IsOpen()) {
        onDone(PurchaseFailure::PURCHASE_PENDING);
    } else {
        OpenDialog(id, onDone);
    }
}

void LocalStore::OpenDialog(const std::string& id, const PurchaseCallback& onDone) {
    // Relies on the checks in Purchase: for an unknown id or an unreachable store, this line or
    // the next would throw.
    const Listing& listing = catalog.at(id);
    const engine::StoreProduct product = FindProduct(id).value();
    dialog = SdkView("StoreDialog");
    dialog.SetText("Product", SdkText(listing.title));
    dialog.SetText("Price", product.localizedPriceText);
    // The icon is optional; without a matching sprite the template's own picture stays.
    if (const auto* icon = engine::Engine::Current().Assets.FindSprite(listing.icon)) {
        dialog.Part("Icon").GetComponent<engine::Image>()->SetSprite(icon);
    }
    dialog.CloseOn("Decline", [onDone] { onDone(PurchaseFailure::USER_CANCELLED); });
    dialog.CloseOn("Accept", [this, onDone] {
        // An empty optional means that the purchase succeeded. Any state other than WORKING at the
        // tap declines it, OFFLINE and STALLED included.
        onDone(State == Condition::WORKING ? std::nullopt : std::optional(PurchaseFailure::PAYMENT_DECLINED));
    });
}

} // namespace tarnwick::platform
