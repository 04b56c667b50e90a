#pragma once

#include "core/Names.h"
#include "framework/log/Log.h"
#include "framework/log/TextForm.h"

namespace tarnwick::code {

/// An enumerator as its name, and anything else as it is.
template <class T> decltype(auto) Loggable(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return core::EnumName(value);
    } else {
        return value;
    }
}

/// Writes a line under the prefix of the ads.
template <class... Arguments>
void LogAds(fmt::format_string<decltype(Loggable(std::declval<Arguments>()))...> pattern,
            const Arguments&... arguments) {
    Log::log(LogPrefix::ADS, pattern, Loggable(arguments)...);
}

} // namespace tarnwick::code
