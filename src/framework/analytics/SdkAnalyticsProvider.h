#pragma once

#include "framework/analytics/AnalyticsService.h"

#include <atomic>

namespace tarnwick::code {

/// Sends events through the analytics SDK, and drops them unless its dependency check has found it available.
class SdkAnalyticsProvider : public IAnalyticsProvider {
public:
    /// Starts the dependency check. The SDK must outlive the provider.
    explicit SdkAnalyticsProvider(engine::IAnalyticsSdk& analyticsSdk);

    void SendEvent(const std::string& eventName, const AnalyticsData& parameters) override;
    bool IsAnalyticsAvailable() const { return *available; }

private:
    engine::IAnalyticsSdk& sdk;

    /// Shared with the check's worker thread, which may outlast the provider.
    std::shared_ptr<std::atomic<bool>> available = std::make_shared<std::atomic<bool>>(false);
};

} // namespace tarnwick::code
