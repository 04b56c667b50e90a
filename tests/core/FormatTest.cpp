/*
 * Pins down the text that composite patterns produce, the patterns they refuse, and the arithmetic
 * of dates. Ticks are tenths of a microsecond counted from the start of year one.
 */
#include "core/CompositeFormat.h"
#include "core/Errors.h"
#include "core/Time.h"

#include <gtest/gtest.h>

namespace tarnwick::core {
namespace {

TEST(CompositeFormat, FillsPlaceholders) {
    const struct {
        const char* pattern;
        std::vector<FormatArgument> arguments;
        const char* expected;
    } cases[] = {
        {"{1} of {0} {{x}}", {"ten", 3}, "3 of ten {x}"},
        {"{0:D2}:{1:D2}:{2:D2}", {7, 123, -4}, "07:123:-04"},
        {"[{0,3}|{0,-3}|{0,4:D2}]", {5}, "[  5|5  |  05]"},
        {"{0:0.#}K {1:0.#}K {2:0.0}", {1.25, 2.0, 3}, "1.3K 2K 3.0"},
        {"{0:#.##}|{0:00.000}|{1:#}|{2:0}", {0.05, 0, -0.2}, ".05|00.050||0"},
        {"{0:0.# Mio.} {1:D2}", {-1.5, "text"}, "-1.5 Mio. text"},
    };
    // Width applies after the format: 5 under {0,4:D2} becomes 05 and is then padded to four
    // places, while a negative width pads on the right. D2 counts digits without the sign, so -4
    // gives -04.
    for (const auto& [pattern, arguments, expected] : cases) {
        EXPECT_EQ(CompositeFormat(pattern, arguments), expected);
    }
}

TEST(CompositeFormat, RefusesBadPatterns) {
    // The last pattern is well formed but fails because D2 does not take the fractional argument
    // 1.5.
    for (const char* pattern : {"{1}", "{-1}", "{0", "a } b", "{}", "{name}", "{0,99999999}", "{0:D2}"}) {
        EXPECT_THROW(CompositeFormat(pattern, {1.5}), FormatError) << pattern;
    }
}

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime::FromCalendar({1970, 1, 1}).Ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromCalendar({1970, 1, 1}), DateTime::UnixEpoch());

    // Adding 61.5 seconds to 23:59:59 crosses midnight to 00:01:00.5, and 2028 is a leap year, so
    // the day is 29 February.
    const auto time = (DateTime::FromCalendar({2028, 2, 28, 23, 59, 59}) + TimeSpan::FromSeconds(61.5)).ToCalendar();
    EXPECT_EQ(std::tie(time.year, time.month, time.day, time.hour, time.minute, time.second, time.millisecond),
              std::tuple(2028, 2, 29, 0, 1, 0, 500));
}

} // namespace
} // namespace tarnwick::core
