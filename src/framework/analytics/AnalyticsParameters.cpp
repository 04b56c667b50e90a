/*
 * Turns a parameter into log text by formatting whichever alternative it holds: 0.5 gives "0.5".
 */
#include "framework/analytics/AnalyticsParameters.h"

#include <fmt/core.h>

namespace tarnwick::code {

std::string AnalyticsValue::ToString() const {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, Value);
}

} // namespace tarnwick::code
