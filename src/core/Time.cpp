/*
 * Converts between calendar dates with clock times and a count of 100 ns ticks since 1 January of
 * year 1, leaving the calendar arithmetic to <chrono>.
 */
#include "core/Time.h"

#include <chrono>

namespace tarnwick::core {

namespace {

// Day 0 of the tick count. 1 January 1970 lies 719,162 days after it, the number that UnixEpoch
// uses.
constexpr std::chrono::sys_days FIRST_DAY = std::chrono::year(1) / 1 / 1;

} // namespace

DateTime DateTime::FromCalendar(const CalendarTime& time) {
    const std::chrono::sys_days day = std::chrono::year(time.year) / time.month / time.day;
    const auto span = TimeSpan::From(static_cast<int>((day - FIRST_DAY).count()), time.hour, time.minute, time.second);
    return {span.Ticks + time.millisecond * TimeSpan::TICKS_PER_MILLISECOND};
}

CalendarTime DateTime::ToCalendar() const {
    const TimeSpan span{Ticks};
    const std::chrono::year_month_day date = FIRST_DAY + std::chrono::days(span.Days());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            span.Hours(),
            span.Minutes(),
            span.Seconds(),
            span.Milliseconds()};
}

} // namespace tarnwick::core
