#pragma once

#include "core/Fields.h"
#include "core/Time.h"

namespace tarnwick::code {

/// An authored duration. Its fields may be negative or beyond their usual range.
struct TimedEventSettings {
    void Fields(core::FieldTable& fields) {
        fields("days", days)("hours", hours)("minutes", minutes)("seconds", seconds);
    }

    core::TimeSpan ToTimeSpan() const { return core::TimeSpan::From(days, hours, minutes, seconds); }

    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

} // namespace tarnwick::code
