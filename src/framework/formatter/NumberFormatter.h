#pragma once

#include <string>
#include <string_view>

namespace tarnwick::code {

/// Shortens large amounts in the manner of the current locale. An amount is cut, never rounded up: 1,999 is "1.9K".
class NumberFormatter {
public:
    NumberFormatter() = delete;

    /// Each format is a composite format of the divided amount, such as "{0:###.#}K", with a point in any language.
    static void Init(std::string thousandsFormat, std::string hundredThousandsFormat, std::string millionsFormat,
                     std::string decimalSeparator, std::string groupSeparator);

    /// Returns to the built-in formats.
    static void Reset();

    /// Ten to the power of the count of "#" after the format's point.
    static int GetPrecisionFromFormat(std::string_view format);

    static std::string FormatNumber(int number);
    /// The whole amount, its thousands grouped as the locale writes them: "7,000", "7.000" or "7 000".
    static std::string FormatInteger(int number);
    static std::string FormatNumber(int number, float divider, int precision, std::string_view format);
};

} // namespace tarnwick::code
