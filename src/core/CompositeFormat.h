#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarnwick::core {

using FormatArgument = std::variant<std::int64_t, double, std::string>;

/// Fills a pattern that comes from data, such as a translated text; patterns in code use fmt.
///
/// A placeholder is "{index[,width][:format]}", and "{{" and "}}" are braces. A positive width aligns right, a negative
/// one left. A number's format is "D" with a count of digits, or a pattern of "#", "0" and "." that rounds half away
/// from zero, with any other text before and after it. Throws a FormatError for a bad pattern or a missing argument.
std::string CompositeFormat(std::string_view pattern, const std::vector<FormatArgument>& arguments);

} // namespace tarnwick::core
