#pragma once

#include "core/OrderedMap.h"
#include "engine/sdk/IAnalyticsSdk.h"

#include <concepts>
#include <string_view>

namespace tarnwick::code {

/// The names of the parameters that events share.
struct AnalyticsParameters {
    static constexpr const char* NAME = "name";
    static constexpr const char* AREA = "area";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* TOWER = "tower";
    static constexpr const char* ROW = "row";
    static constexpr const char* COLUMN = "column";
    static constexpr const char* HP_DELTA = "hp_delta";
};

/// A parameter's value as it is sent: signed integers of 16 bits or more and enumerations of them as integers,
/// fractions as doubles, and everything else as text.
class AnalyticsValue {
public:
    AnalyticsValue(std::string text) : Value(std::move(text)) {}
    AnalyticsValue(std::string_view text) : Value(std::string(text)) {}
    AnalyticsValue(const char* text) : Value(std::string(text)) {}

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> AnalyticsValue(T scalar) : Value(Typed(scalar)) {}

    std::string ToString() const;
    bool operator==(const AnalyticsValue&) const = default;

    engine::AnalyticsParameter::Value Value;

private:
    template <class T> static engine::AnalyticsParameter::Value Typed(T scalar) {
        if constexpr (std::is_enum_v<T>) {
            return Typed(static_cast<std::underlying_type_t<T>>(scalar));
        } else if constexpr (std::floating_point<T>) {
            return static_cast<double>(scalar);
        } else if constexpr (std::same_as<T, bool>) {
            return scalar ? "True" : "False";
        } else if constexpr (std::same_as<T, char>) {
            return std::string(1, scalar);
        } else if constexpr (std::is_signed_v<T> && sizeof(T) > 1) {
            return std::int64_t{scalar};
        } else {
            return std::to_string(scalar);
        }
    }
};

/// An event's parameters, in the order in which they are logged and sent.
using AnalyticsData = core::OrderedMap<std::string, AnalyticsValue>;

} // namespace tarnwick::code
