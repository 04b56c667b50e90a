/*
 * Turns times, spans and types into the text that TextOf puts into log lines.
 */
#include "framework/log/TextForm.h"

#include "core/DynamicTypeName.h"

#include <cstdlib>

namespace tarnwick::code {

std::string ToString(core::DateTime time) {
    const core::CalendarTime shown = time.ToCalendar();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", shown.year, shown.month, shown.day, shown.hour,
                       shown.minute, shown.second);
}

std::string ToString(core::TimeSpan span) {
    // The sign is written apart from the numbers because whole hours can lose it: minus 30 minutes
    // has 0 hours. Hours are not carried into days.
    return fmt::format("{}{:02}:{:02}:{:02}.{:03}", span.Ticks < 0 ? "-" : "",
                       std::abs(span.Ticks / core::TimeSpan::TICKS_PER_HOUR), std::abs(span.Minutes()),
                       std::abs(span.Seconds()), std::abs(span.Milliseconds()));
}

std::string ToString(const std::type_info& type) {
    return core::DynamicTypeName(type);
}

} // namespace tarnwick::code
