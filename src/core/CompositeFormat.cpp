/*
 * Fills numbered placeholders in a pattern with whole numbers, fractions or texts. CompositeFormat
 * copies plain characters, resolves doubled braces and passes the inside of each placeholder to
 * FillPlaceholder. That splits it into index, width and format, has FormatValue turn the argument
 * into text, and pads the result. Faults in a placeholder or a brace end in a FormatError, so no
 * partly filled text is returned.
 */
#include "core/CompositeFormat.h"

#include "core/Errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tarnwick::core {

namespace {

/// No index, width or digit count is larger; this keeps a bad pattern from asking for gigabytes.
constexpr int LARGEST_COUNT = 999;

int ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be a number: std::from_chars takes a leading minus but no plus or space,
    // and it may stop early, so "", "+1", " 1" and "1x" are all refused. The limit holds on both
    // sides because a width may be negative.
    if (error != std::errc() || end != text.data() + text.size() || count > LARGEST_COUNT || count < -LARGEST_COUNT) {
        throw FormatError(fmt::format("\"{}\" in a placeholder is not a small whole number", text));
    }
    return count;
}

std::string FormatDigits(std::int64_t value, std::string_view count) {
    // The width given to fmt includes the sign, hence one more for a negative value: with "D3", 7
    // becomes "007" and -7 becomes "-007". A missing or negative count adds no zeros.
    const int digits = count.empty() ? 0 : std::max(0, ParseCount(count));
    return fmt::format("{:0{}}", value, digits + (value < 0 ? 1 : 0));
}

std::string FormatByPattern(double value, std::string_view format) {
    const auto first = format.find_first_of("#0");
    // Without a "#" or "0" there is no place for the number, and the format itself is the result.
    if (first == std::string_view::npos) {
        return std::string(format);
    }
    // A point right before the first digit belongs to the pattern, so ".00" has an empty whole
    // part and shows 0.5 as ".50".
    const auto begin = first > 0 && format[first - 1] == '.' ? first - 1 : first;
    const auto end = format.find_last_of("#0") + 1;
    const auto pattern = format.substr(begin, end - begin);
    const auto wholePattern = pattern.substr(0, pattern.find('.'));
    // With no point in the pattern, the start would lie past its end and substr would throw; the
    // minimum makes the fraction empty instead.
    const auto fractionPattern = pattern.substr(std::min(pattern.size(), wholePattern.size() + 1));
    // The whole part needs as many digits as there are characters from its first "0" on: 2 for
    // "#00", none for "##".
    const auto leastWhole = wholePattern.size() - std::min(wholePattern.find('0'), wholePattern.size());
    // If there is no "0", rfind returns npos and adding 1 wraps round to 0, so no decimal is
    // required.
    const auto leastFraction = fractionPattern.rfind('0') + 1;
    const auto places = fractionPattern.size();

    // The decimals are shifted into a whole number before rounding. With "0.0#", -2.5 becomes 250;
    // the last two digits are the fraction "50", which is cut to "5" because only one decimal is
    // required, and the result is "-2.5".
    const double scaled = std::round(std::abs(value) * std::pow(10.0, static_cast<double>(places)));
    auto digits = scaled == 0 ? std::string() : fmt::format("{:.0f}", scaled);
    // Zeros in front guarantee enough digits for the split below: 0.05 with "0.00" gives "5", then
    // "005", and so "0.05". A value of zero starts with no digits, so "#" shows nothing for it and
    // "0" shows "0". The maximum keeps the unsigned subtraction from wrapping.
    digits.insert(0, std::max(digits.size(), leastWhole + places) - digits.size(), '0');
    auto fraction = digits.substr(digits.size() - places);
    fraction.resize(std::max(leastFraction, fraction.find_last_not_of('0') + 1));

    // The sign depends on the rounded value too, so -0.001 with "0.00" gives "0.00" and not
    // "-0.00".
    return fmt::format("{}{}{}{}{}{}", value < 0 && scaled != 0 ? "-" : "", format.substr(0, begin),
                       digits.substr(0, digits.size() - places), fraction.empty() ? "" : ".", fraction,
                       format.substr(end));
}

std::string FormatValue(const FormatArgument& argument, std::string_view format) {
    // A text is returned as it is, and any format given for it is ignored.
    if (const auto* text = std::get_if<std::string>(&argument)) {
        return *text;
    }
    const auto* whole = std::get_if<std::int64_t>(&argument);
    if (format.empty()) {
        return whole ? std::to_string(*whole) : fmt::format("{}", std::get<double>(argument));
    }
    if (format.front() == 'D' || format.front() == 'd') {
        if (whole == nullptr) {
            throw FormatError("The format \"D\" needs a whole number");
        }
        return FormatDigits(*whole, format.substr(1));
    }
    return FormatByPattern(whole ? static_cast<double>(*whole) : std::get<double>(argument), format);
}

std::string FillPlaceholder(std::string_view placeholder, const std::vector<FormatArgument>& arguments) {
    // The colon is split off first, so a comma after it belongs to the format. "0,-5:D2" gives
    // index 0, width -5 and format "D2"; with the argument 7 the result is "07" and three spaces.
    const auto head = placeholder.substr(0, placeholder.find(':'));
    const auto format = placeholder.substr(std::min(placeholder.size(), head.size() + 1));
    const auto comma = head.find(',');
    const int index = ParseCount(head.substr(0, comma));
    // Negative indexes must be refused before the cast to std::size_t below, which would turn them
    // into huge ones.
    if (index < 0 || index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("There is no argument for the placeholder {{{}}}", placeholder));
    }
    const auto text = FormatValue(arguments[static_cast<std::size_t>(index)], format);
    const int width = comma == std::string_view::npos ? 0 : ParseCount(head.substr(comma + 1));
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

} // namespace

std::string CompositeFormat(std::string_view pattern, const std::vector<FormatArgument>& arguments) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            result += character;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == character) {
            result += pattern[++at];
        } else {
            // Doubled braces were dealt with above, so "{{0}}" gives "{0}" unfilled. A placeholder
            // ends at the first closing brace, which means that its format cannot contain one.
            const auto close = pattern.find('}', at);
            if (character == '}' || close == std::string_view::npos) {
                throw FormatError(fmt::format("A brace in \"{}\" is not part of a placeholder", pattern));
            }
            result += FillPlaceholder(pattern.substr(at + 1, close - at - 1), arguments);
            // The loop's own increment then steps past the closing brace.
            at = close;
        }
    }
    return result;
}

} // namespace tarnwick::core
