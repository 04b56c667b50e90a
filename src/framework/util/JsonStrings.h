#pragma once

#include <string>
#include <string_view>

namespace tarnwick::code {

/// The text as a quoted JSON string, as the locale files are written by hand: the characters that do not show, such as
/// a no-break space, are written as escapes; the others are written as they are.
std::string ToJsonString(std::string_view text);

/// The text with its backslashes, and the characters that do not show but are no line breaks, written as escapes, so
/// that a translator sees a no-break space, a zero-width space or a word joiner.
std::string EscapedForTranslators(std::string_view text);

/// Reads the escapes of a JSON string's body ("\n", "\"", "\u00a0", ...); other characters stay as they are, quotes and
/// line breaks too. Throws a core::FormatError that quotes a backslash that starts no escape.
std::string FromJsonEscapes(std::string_view body);

} // namespace tarnwick::code
