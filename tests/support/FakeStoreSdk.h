#pragma once

#include "core/Errors.h"
#include "engine/sdk/IStoreSdk.h"

#include <map>
#include <utility>

namespace tarnwick::test {

/// A store whose catalogue and answers the test decides. A purchase stalls until Finish is called.
class FakeStoreSdk final : public engine::IStoreSdk {
public:
    core::Task<> InitializeServices(std::string environment) override {
        servicesEnvironment = std::move(environment);
        if (servicesFail) {
            throw core::Error("The store's services are offline");
        }
        co_return;
    }

    bool IsInitialized() const override { return initialized; }

    std::optional<engine::StoreProduct> FindProduct(const std::string& id) const override {
        const auto found = catalog.find(id);
        return initialized && found != catalog.end() ? std::optional(found->second) : std::nullopt;
    }

    void Purchase(const std::string& id, PurchaseCallback onDone) override {
        pendingProduct = id;
        pending = std::move(onDone);
    }

    /// Ends the pending purchase: as bought, unless a failure is given.
    void Finish(std::optional<engine::PurchaseFailure> failure = std::nullopt) {
        pendingProduct.clear();
        std::exchange(pending, nullptr)(failure);
    }

    std::map<std::string, engine::StoreProduct> catalog;
    bool initialized = true;
    bool servicesFail = false;
    /// What InitializeServices was given.
    std::string servicesEnvironment;
    std::string pendingProduct;

private:
    PurchaseCallback pending;
};

} // namespace tarnwick::test
