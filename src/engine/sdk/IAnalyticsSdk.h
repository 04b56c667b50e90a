#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace tarnwick::engine {

enum class DependencyStatus { AVAILABLE, UNAVAILABLE };

/// A named, typed value of an analytics event.
struct AnalyticsParameter {
    using Value = std::variant<std::int64_t, double, std::string>;

    bool operator==(const AnalyticsParameter&) const = default;

    std::string name;
    Value value;
};

/// What the game needs of an analytics SDK.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    /// Returns at once. `onChecked` runs once, on a worker thread, and not after the SDK has been destroyed.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;

    /// Only to be called once the check has reported AVAILABLE.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace tarnwick::engine
