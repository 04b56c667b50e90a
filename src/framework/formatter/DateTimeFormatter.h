#pragma once

#include "core/Time.h"

#include <string>

namespace tarnwick::code {

/// Writes countdowns in the units of the current locale.
class DateTimeFormatter {
public:
    DateTimeFormatter() = delete;

    /// Each piece is a composite format in which {0} is the days, {1} the hours, {2} the minutes and {3} the seconds.
    static void Init(std::string daysFormat, std::string hoursFormat, std::string minutesFormat,
                     std::string secondsFormat);

    /// Returns to the built-in pieces.
    static void Reset();

    /// "02d 05h", "05h 07m", "07:09" or "9".
    static std::string ShortFormatTimeSpan(core::TimeSpan span);

    /// "02d 05h", "05h 07m", "07m 09s" or "09s".
    static std::string LongFormatTimeSpan(core::TimeSpan span);

    /// The short form of that many seconds.
    static std::string FormatTime(int seconds);
};

} // namespace tarnwick::code
