/*
 * Converts text to and from JSON escapes, and to a milder escaped form for translators. Both
 * writers take one character at a time and copy its bytes unchanged unless it needs an escape. The
 * reader copies everything between backslashes and throws a FormatError for an escape that it
 * cannot read.
 */
#include "framework/util/JsonStrings.h"

#include "core/Errors.h"
#include "engine/text/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace tarnwick::code {

namespace {

/// Control characters, spaces other than the plain one, and the marks of no width.
constexpr std::array<std::pair<char32_t, char32_t>, 9> INVISIBLE{{{0x7F, 0xA0},
                                                                  {0xAD, 0xAD},
                                                                  {0x1680, 0x1680},
                                                                  {0x180E, 0x180E},
                                                                  {0x2000, 0x200F},
                                                                  {0x2028, 0x202F},
                                                                  {0x205F, 0x2064},
                                                                  {0x3000, 0x3000},
                                                                  {0xFEFF, 0xFEFF}}};

bool IsInvisible(char32_t character) {
    return character < 0x20 || std::ranges::any_of(INVISIBLE, [character](const auto& range) {
               return character >= range.first && character <= range.second;
           });
}

// The two strings pair up by index: 'n' and the line feed both stand at 5. A change to one needs
// the same change in the other.
constexpr std::string_view SHORT_ESCAPES = "\"\\/bfnrt";
constexpr std::string_view SHORT_ESCAPED = "\"\\/\b\f\n\r\t";

/// The four hex digits after a "\u"; taken off the front of `rest`.
char32_t TakeCodeUnit(std::string_view& rest) {
    unsigned unit = 0;
    const auto digits = rest.substr(0, 4);
    // Parsing stops without an error at the first character that is no hex digit: "12G4" gives
    // 0x12 with the end after two digits, so the end is tested as well.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
    if (digits.size() < 4 || error != std::errc() || end != digits.data() + 4) {
        throw core::FormatError(fmt::format("\\u{} is no escape: \\u takes four hex digits", digits));
    }
    rest.remove_prefix(4);
    return unit;
}

char32_t TakeUnicodeEscape(std::string_view& rest) {
    const char32_t unit = TakeCodeUnit(rest);
    const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
    const bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
    if (isHigh && rest.starts_with("\\u")) {
        std::string_view after = rest.substr(2);
        const char32_t low = TakeCodeUnit(after);
        if (low >= 0xDC00 && low <= 0xDFFF) {
            rest = after;
            return 0x10000 + ((unit - 0xD800) << 10U) + (low - 0xDC00);
        }
    }
    if (isHigh || isLow) {
        throw core::FormatError(fmt::format("\\u{:04x} is half of a character", static_cast<unsigned>(unit)));
    }
    return unit;
}

} // namespace

std::string ToJsonString(std::string_view text) {
    std::string json = "\"";
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t character = engine::TakeCharacter(text);
        const auto shortEscape = SHORT_ESCAPED.find(static_cast<char>(character));
        // The range test is needed because the cast keeps only the low byte: 0x122 would pass for
        // 0x22, the quote.
        if (character < 0x80 && shortEscape != std::string_view::npos && character != '/') {
            json += {'\\', SHORT_ESCAPES[shortEscape]};
        } else if (IsInvisible(character)) {
            // Four digits are enough, as no range in INVISIBLE goes beyond 0xFEFF.
            json += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        } else {
            json += rest.substr(0, rest.size() - text.size());
        }
    }
    return json + '"';
}

std::string EscapedForTranslators(std::string_view text) {
    std::string escaped;
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t character = engine::TakeCharacter(text);
        if (character == '\\') {
            escaped += "\\\\";
        } else if (IsInvisible(character) && character != '\n' && character != '\r') {
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        } else {
            // TakeCharacter has shortened text, so the difference in size is the character's
            // length in bytes.
            escaped += rest.substr(0, rest.size() - text.size());
        }
    }
    return escaped;
}

std::string FromJsonEscapes(std::string_view body) {
    std::string text;
    for (auto backslash = body.find('\\'); backslash != std::string_view::npos; backslash = body.find('\\')) {
        // Decoded text goes straight to the output and is not searched again: two backslashes and
        // an n give a backslash and an n, not a line feed.
        text += body.substr(0, backslash);
        body.remove_prefix(backslash + 1);
        // A backslash at the very end finds no escape, and so reaches the throw below.
        const auto shortEscape = body.empty() ? std::string_view::npos : SHORT_ESCAPES.find(body.front());
        if (!body.empty() && body.front() == 'u') {
            body.remove_prefix(1);
            engine::AppendCharacter(text, TakeUnicodeEscape(body));
        } else if (shortEscape != std::string_view::npos) {
            text += SHORT_ESCAPED[shortEscape];
            body.remove_prefix(1);
        } else {
            throw core::FormatError(fmt::format("\\{} is no escape; a backslash is written \\\\", body.substr(0, 1)));
        }
    }
    return text + std::string(body);
}

} // namespace tarnwick::code
