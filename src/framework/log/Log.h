#pragma once

#include "core/Time.h"
#include "framework/log/ILogProvider.h"
#include "framework/log/LogPrefix.h"

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <string_view>

namespace tarnwick::code {

/// The way of every diagnostic line to the current provider. Any thread may call it; without a provider, lines are
/// dropped.
class Log {
public:
    Log() = delete;

    /// Writes "prefix: message". A line that is not shown is not formatted.
    template <class... Arguments>
    static void log(std::string_view prefix, fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
        if (IsShown(prefix)) {
            WriteLine(prefix, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
        }
    }

    /// Writes a warning, which has no prefix and so cannot be hidden.
    template <class... Arguments>
    static void Warning(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
        WriteWarning(fmt::vformat(pattern, fmt::make_format_args(arguments...)));
    }

    /// For callers whose arguments are themselves costly to work out.
    static bool IsShown(std::string_view prefix);

    static std::shared_ptr<ILogProvider> LogProvider();
    static void SetLogProvider(std::shared_ptr<ILogProvider> provider);
    static void FlushLogs();

    /// Gives the log its UTC clock, which any thread may read.
    static void SetTimeSource(std::function<core::DateTime()> utcNow);
    static void SetLogPreciseTime(bool stampLines);

    /// The time source's reading; the earliest instant without one.
    static core::DateTime UtcNow();

    static void Enable();
    static void Disable();
    static void ShowPrefix(std::string_view prefix);
    static void HidePrefix(std::string_view prefix);
    static void ShowAllPrefixes();

    /// Returns to the state at process start.
    static void Reset();

private:
    static void WriteLine(std::string_view prefix, std::string_view message);
    static void WriteWarning(std::string_view message);
};

} // namespace tarnwick::code
