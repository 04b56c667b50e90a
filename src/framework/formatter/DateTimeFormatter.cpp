/*
 * Writes a time span as its largest units, joined from format pieces that are shared by all calls
 * and replaced together by Init or Reset. The short and the long form treat spans of a day or more
 * alike and differ below that.
 */
#include "framework/formatter/DateTimeFormatter.h"

#include "core/CompositeFormat.h"

#include <fmt/format.h>

namespace tarnwick::code {

namespace {

// The index in each piece picks its value, so any selection can be joined and still get the same
// four arguments. Hours and minutes join to "{1,2:D2}h {2,2:D2}m", which gives "05h 07m".
struct Pieces {
    std::string days = "{0,2:D2}d";
    std::string hours = "{1,2:D2}h";
    std::string minutes = "{2,2:D2}m";
    std::string seconds = "{3,2:D2}s";
};

Pieces pieces;

std::string Join(core::TimeSpan span, std::initializer_list<std::string_view> shown) {
    return core::CompositeFormat(fmt::format("{}", fmt::join(shown, " ")),
                                 {span.Days(), span.Hours(), span.Minutes(), span.Seconds()});
}

// Minutes appear only when the hours are zero: 2 days and 7 minutes give "02d 00h 07m", but with 5
// hours more it is "02d 05h".
std::string WithDays(core::TimeSpan span) {
    return span.Hours() != 0 ? Join(span, {pieces.days, pieces.hours})
                             : Join(span, {pieces.days, pieces.hours, pieces.minutes});
}

} // namespace

void DateTimeFormatter::Init(std::string daysFormat, std::string hoursFormat, std::string minutesFormat,
                             std::string secondsFormat) {
    pieces = {std::move(daysFormat), std::move(hoursFormat), std::move(minutesFormat), std::move(secondsFormat)};
}

void DateTimeFormatter::Reset() {
    pieces = {};
}

std::string DateTimeFormatter::ShortFormatTimeSpan(core::TimeSpan span) {
    if (span.Days() != 0) {
        return WithDays(span);
    }
    if (span.Hours() != 0) {
        return Join(span, {pieces.hours, pieces.minutes});
    }
    if (span.Minutes() != 0) {
        // This clock form and the bare seconds below are fixed; Init does not change them.
        return core::CompositeFormat("{0,2:D2}:{1,2:D2}", {span.Minutes(), span.Seconds()});
    }
    return std::to_string(span.Seconds());
}

std::string DateTimeFormatter::LongFormatTimeSpan(core::TimeSpan span) {
    if (span.Days() != 0) {
        return WithDays(span);
    }
    if (span.Hours() != 0) {
        // With no full minute the seconds are added, as in "05h 00m 09s".
        return span.Minutes() != 0 ? Join(span, {pieces.hours, pieces.minutes})
                                   : Join(span, {pieces.hours, pieces.minutes, pieces.seconds});
    }
    if (span.Minutes() != 0) {
        // Zero seconds are left out, so exactly 7 minutes are "07m".
        return span.Seconds() != 0 ? Join(span, {pieces.minutes, pieces.seconds}) : Join(span, {pieces.minutes});
    }
    return Join(span, {pieces.seconds});
}

// For example, 429 seconds are 7 minutes and 9 seconds, written "07:09".
std::string DateTimeFormatter::FormatTime(int seconds) {
    return ShortFormatTimeSpan(core::TimeSpan::From(0, 0, 0, seconds));
}

} // namespace tarnwick::code
