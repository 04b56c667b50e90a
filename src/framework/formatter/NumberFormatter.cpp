/*
 * Shortens amounts to thousands or millions, or writes them whole with grouped digits. The formats
 * and separators are shared by all calls and replaced together by Init or Reset. The format chosen
 * by size also decides how many decimals survive: its precision is read from the pattern, and the
 * amount is cut to that before it is formatted.
 */
#include "framework/formatter/NumberFormatter.h"

#include "core/CompositeFormat.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::code {

namespace {

struct Formats {
    std::string thousands = "{0:###.#}K";
    std::string hundredThousands = "{0:###}K";
    std::string millions = "{0:###.#}M";
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

Formats formats;

// The greatest power of ten that fits an int; stopping there keeps a format with more than nine
// decimals from overflowing the precision.
constexpr int FINEST_PRECISION = 1'000'000'000;

} // namespace

void NumberFormatter::Init(std::string thousandsFormat, std::string hundredThousandsFormat, std::string millionsFormat,
                           std::string decimalSeparator, std::string groupSeparator) {
    formats = {std::move(thousandsFormat), std::move(hundredThousandsFormat), std::move(millionsFormat),
               std::move(decimalSeparator), std::move(groupSeparator)};
}

void NumberFormatter::Reset() {
    formats = {};
}

// "{0:###.#}K" gives 10, and "{0:###}K", which has no decimals, gives 1.
int NumberFormatter::GetPrecisionFromFormat(std::string_view format) {
    int precision = 1;
    if (const auto point = format.find(".#"); point != std::string_view::npos) {
        for (auto at = point + 1; at < format.size() && format[at] == '#' && precision < FINEST_PRECISION; ++at) {
            precision *= 10;
        }
    }
    return precision;
}

std::string NumberFormatter::FormatNumber(int number) {
    const auto shorten = [number](float divider, std::string_view format) {
        return FormatNumber(number, divider, GetPrecisionFromFormat(format), format);
    };
    // Negative amounts end here too, so they are written whole.
    if (number < 1'000) {
        return std::to_string(number);
    }
    if (number < 100'000) {
        return shorten(1'000, formats.thousands);
    }
    // From here on the built-in format has no decimals: 123,456 is "123K", while 99,999 above is
    // "99.9K".
    if (number < 1'000'000) {
        return shorten(1'000, formats.hundredThousands);
    }
    return shorten(1'000'000, formats.millions);
}

std::string NumberFormatter::FormatInteger(int number) {
    constexpr std::size_t GROUP = 3;
    std::string text = std::to_string(number);
    const std::size_t digitsFrom = number < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the places still to come: 1234567
    // becomes "1234,567", then "1,234,567". The strict comparison keeps a separator from standing
    // before the first digit, so -123 stays as it is.
    for (std::size_t at = text.size(); at > digitsFrom + GROUP;) {
        at -= GROUP;
        text.insert(at, formats.groupSeparator);
    }
    return text;
}

// With 1,999, a divider of 1,000 and a precision of 10, the steps are floor(19.99) = 19, and 19 /
// 10 is shown as 1.9. The product is made in double, since an int could overflow.
std::string NumberFormatter::FormatNumber(int number, float divider, int precision, std::string_view format) {
    // Multiplying first keeps the cut exact: 1.3 has no binary form, but 13 has.
    const double steps = std::floor(static_cast<double>(number) * precision / divider);
    std::string text = core::CompositeFormat(format, {steps / precision});
    // A point with no digit after it belongs to an abbreviation, as in "1,5 Mio.".
    const auto point = std::ranges::adjacent_find(
        text, [](char each, char next) { return each == '.' && next >= '0' && next <= '9'; });
    // Only the first such point is replaced, so with "," as the separator "1.9K" becomes "1,9K".
    return point == text.end() ? text : text.replace(point, point + 1, formats.decimalSeparator);
}

} // namespace tarnwick::code
