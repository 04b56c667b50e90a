#pragma once

#include <compare>
#include <cstdint>

namespace tarnwick::core {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    static constexpr TimeSpan From(int days, int hours, int minutes, int seconds) {
        return {days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE +
                seconds * TICKS_PER_SECOND};
    }

    /// Rounds to the nearest tick.
    static constexpr TimeSpan FromSeconds(double seconds) {
        return {static_cast<std::int64_t>(seconds * TICKS_PER_SECOND + (seconds < 0 ? -0.5 : 0.5))};
    }

    constexpr int Days() const { return static_cast<int>(Ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(Ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(Ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(Ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(Ticks / TICKS_PER_MILLISECOND % 1000); }
    constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / TICKS_PER_SECOND; }

    constexpr TimeSpan operator-() const { return {-Ticks}; }
    constexpr TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    constexpr TimeSpan operator*(std::int64_t factor) const { return {Ticks * factor}; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes a defaulted <=> for a comparison with 0
    constexpr auto operator<=>(const TimeSpan&) const = default;

    std::int64_t Ticks = 0;
};

/// An instant as a calendar and a clock show it.
struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// An instant in ticks of 100 ns since the first day of year 1. It knows no time zone and reads no clock.
struct DateTime {
    static constexpr DateTime UnixEpoch() { return {719'162 * TimeSpan::TICKS_PER_DAY}; }
    static DateTime FromCalendar(const CalendarTime& time);

    CalendarTime ToCalendar() const;

    constexpr DateTime operator+(TimeSpan span) const { return {Ticks + span.Ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {Ticks - span.Ticks}; }
    constexpr TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes a defaulted <=> for a comparison with 0
    constexpr auto operator<=>(const DateTime&) const = default;

    std::int64_t Ticks = 0;
};

} // namespace tarnwick::core
