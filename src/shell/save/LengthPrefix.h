#pragma once

#include <string>
#include <string_view>

namespace tarnwick::vyk {

/// The text behind its byte count, which takes 7 bits a byte, lowest first, with the high bit set on all but the last.
std::string WithLengthPrefix(std::string_view text);

/// Undoes WithLengthPrefix, and ignores what follows the text. Throws a FormatError when the bytes end too soon.
std::string_view ReadLengthPrefixed(std::string_view bytes);

} // namespace tarnwick::vyk
