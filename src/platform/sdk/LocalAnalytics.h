#pragma once

#include "engine/sdk/IAnalyticsSdk.h"
#include "platform/sdk/Condition.h"

#include <atomic>
#include <filesystem>
#include <thread>

namespace tarnwick::engine {
class Device;
}

namespace tarnwick::platform {

/// Stands in for an analytics SDK: it appends each event to `analytics.jsonl` in the data folder, and sends nothing.
/// Only FAILING makes it unavailable, since it needs no network.
class LocalAnalytics final : public engine::IAnalyticsSdk {
public:
    /// Rather than reach this size, the file loses its older half.
    static constexpr std::uintmax_t SIZE_LIMIT = 1'000'000;

    explicit LocalAnalytics(engine::Device& host) : device(host) {}

    void CheckAndFixDependencies(std::function<void(engine::DependencyStatus)> onChecked) override;
    void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) override;

    /// Waits for the worker, which a virtual clock would outrun; a check that is stalled never reports.
    void FinishCheck() { worker = {}; }

    std::atomic<Condition> State = Condition::WORKING;

private:
    engine::Device& device;
    bool hasWarned = false;
    std::jthread worker;
};

} // namespace tarnwick::platform
