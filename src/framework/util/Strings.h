#pragma once

#include <string>
#include <string_view>

namespace tarnwick::code {

/// The text without the white space at its ends.
std::string_view Trim(std::string_view text);

std::string ReplaceAll(std::string text, std::string_view find, std::string_view replacement);
std::string_view WithoutByteOrderMark(std::string_view text);
bool IsValidUtf8(std::string_view text);

} // namespace tarnwick::code
