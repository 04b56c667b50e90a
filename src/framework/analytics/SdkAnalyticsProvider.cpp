/*
 * Converts events to the SDK's parameter type and logs them there once its dependency check has
 * come back with AVAILABLE. Events sent earlier are dropped, not queued. The constructor starts
 * the check, and SendEvent reads its result through a shared flag.
 */
#include "framework/analytics/SdkAnalyticsProvider.h"

#include "core/Names.h"
#include "framework/log/Log.h"

namespace tarnwick::code {

SdkAnalyticsProvider::SdkAnalyticsProvider(engine::IAnalyticsSdk& analyticsSdk) : sdk(analyticsSdk) {
    Log::log(LogPrefix::ANALYTICS, "Initializing the analytics SDK");
    // The lambda copies the shared pointer and leaves `this` out, so a late answer still has a
    // flag to write.
    sdk.CheckAndFixDependencies([flag = available](engine::DependencyStatus status) {
        *flag = status == engine::DependencyStatus::AVAILABLE;
        if (*flag) {
            Log::log(LogPrefix::ANALYTICS, "The analytics SDK is available");
        } else {
            Log::log(LogPrefix::ANALYTICS, "Could not resolve all dependencies of the analytics SDK: {}",
                     core::EnumName(status));
        }
    });
}

void SdkAnalyticsProvider::SendEvent(const std::string& eventName, const AnalyticsData& parameters) {
    if (!IsAnalyticsAvailable()) {
        Log::log(LogPrefix::ANALYTICS, "The analytics SDK is not initialized, dropping {}", eventName);
        return;
    }
    std::vector<engine::AnalyticsParameter> typed;
    for (const auto& [name, value] : parameters) {
        typed.push_back({name, value.Value});
    }
    sdk.LogEvent(eventName, typed);
}

} // namespace tarnwick::code
