#pragma once

#include "engine/sdk/IAnalyticsSdk.h"

#include <thread>
#include <utility>

namespace tarnwick::test {

/// An analytics SDK that records its events. Its check is over when the call returns, unless the test stalls it.
class FakeAnalyticsSdk final : public engine::IAnalyticsSdk {
public:
    struct Event {
        std::string name;
        std::vector<engine::AnalyticsParameter> parameters;
    };

    void CheckAndFixDependencies(std::function<void(engine::DependencyStatus)> onChecked) override {
        pending = std::move(onChecked);
        if (!checkStalls) {
            FinishCheck();
        }
    }

    /// Reports `status` from a worker thread, and waits for that.
    void FinishCheck() { std::thread(std::exchange(pending, nullptr), status).join(); }

    void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }

    bool checkStalls = false;
    engine::DependencyStatus status = engine::DependencyStatus::AVAILABLE;
    std::vector<Event> events;

private:
    std::function<void(engine::DependencyStatus)> pending;
};

} // namespace tarnwick::test
