#pragma once

#include "core/Fields.h"
#include "engine/sdk/IStoreSdk.h"
#include "platform/sdk/Condition.h"
#include "platform/sdk/SdkView.h"

namespace tarnwick::platform {

/// Stands in for an in-app purchase store. It sells what `assets/sdk/store_catalog.json` lists, for the tap of a
/// button, and charges nothing. FAILING declines the payment; OFFLINE and STALLED have no catalogue.
class LocalStore final : public engine::IStoreSdk {
public:
    /// Throws a DataError when the catalogue is missing or broken.
    explicit LocalStore(const engine::Device& device);

    core::Task<> InitializeServices(std::string environment) override;
    bool IsInitialized() const override { return State == Condition::WORKING || State == Condition::FAILING; }
    std::optional<engine::StoreProduct> FindProduct(const std::string& id) const override;
    void Purchase(const std::string& id, PurchaseCallback onDone) override;

    Condition State = Condition::WORKING;

private:
    struct Listing {
        void Fields(core::FieldTable& fields) {
            fields.Required("price", price).Required("title", title)("icon", icon);
        }

        /// In US dollars.
        double price = 0;
        std::string title;
        /// A sprite's name.
        std::string icon;
    };

    void OpenDialog(const std::string& id, const PurchaseCallback& onDone);

    std::map<std::string, Listing> catalog;
    SdkView dialog;
};

} // namespace tarnwick::platform
