#pragma once

#include "core/Owner.h"
#include "framework/analytics/AnalyticsParameters.h"

#include <memory>

namespace tarnwick::code {

/// One destination of analytics events.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual void SendEvent(const std::string& eventName, const AnalyticsData& parameters) = 0;
};

/// Logs each event and hands it to every provider in turn. A provider's failure is a warning, never the caller's.
class AnalyticsService : public core::Owner {
public:
    explicit AnalyticsService(std::vector<std::shared_ptr<IAnalyticsProvider>> eventProviders)
        : providers(std::move(eventProviders)) {}

    void SendEvent(const std::string& eventName, const AnalyticsData& parameters = {}) const;
    void SendEvent(const std::string& eventName, const std::string& parameterName,
                   const AnalyticsValue& parameterValue) const;

private:
    std::vector<std::shared_ptr<IAnalyticsProvider>> providers;
};

} // namespace tarnwick::code
