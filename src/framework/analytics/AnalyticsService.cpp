/*
 * Sends an event to each provider in the order given to the constructor, after logging it once.
 * With no providers the event is neither sent nor logged. The overload for a single parameter
 * wraps it in a map and takes the same path.
 */
#include "framework/analytics/AnalyticsService.h"

#include "framework/log/Log.h"

namespace tarnwick::code {

namespace {

void LogEvent(const std::string& eventName, const AnalyticsData& parameters) {
    // Tested first to spare building the text when it would not be shown.
    if (!Log::IsShown(LogPrefix::ANALYTICS)) {
        return;
    }
    std::string lines;
    for (const auto& [name, value] : parameters) {
        lines += fmt::format("\nAnalyticsService:SendEvent parameter \"{}: {}\"", name, value.ToString());
    }
    Log::log(LogPrefix::ANALYTICS, "AnalyticsService:SendEvent Sending analytics event {}{}", eventName, lines);
}

} // namespace

void AnalyticsService::SendEvent(const std::string& eventName, const AnalyticsData& parameters) const {
    if (providers.empty()) {
        return;
    }
    LogEvent(eventName, parameters);
    for (const auto& provider : providers) {
        // The try is inside the loop, so the providers after a failing one still get the event.
        try {
            provider->SendEvent(eventName, parameters);
        } catch (const std::exception& error) {
            Log::Warning("The analytics event {} could not be sent: {}", eventName, error.what());
        }
    }
}

void AnalyticsService::SendEvent(const std::string& eventName, const std::string& parameterName,
                                 const AnalyticsValue& parameterValue) const {
    SendEvent(eventName, AnalyticsData{{parameterName, parameterValue}});
}

} // namespace tarnwick::code
