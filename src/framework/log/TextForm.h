#pragma once

#include "core/Time.h"

#include <fmt/core.h>

#include <string>
#include <typeinfo>

namespace tarnwick::code {

/// "2026-12-20 18:28:45"
std::string ToString(core::DateTime time);

/// "26:03:04.500"
std::string ToString(core::TimeSpan span);

/// The class name with its namespaces.
std::string ToString(const std::type_info& type);

/// Refers to a value whose text is only made if the log line is shown.
template <class T> struct DeferredText { const T& value; };

/// A log argument for anything with a `ToString()` member, a date-time, a time span or a type.
template <class T> DeferredText<T> TextOf(const T& value) {
    return {value};
}

} // namespace tarnwick::code

template <class T> struct fmt::formatter<tarnwick::code::DeferredText<T>> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }

    auto format(const tarnwick::code::DeferredText<T>& text, format_context& context) const {
        if constexpr (requires { text.value.ToString(); }) {
            return fmt::format_to(context.out(), "{}", text.value.ToString());
        } else {
            return fmt::format_to(context.out(), "{}", tarnwick::code::ToString(text.value));
        }
    }
};
