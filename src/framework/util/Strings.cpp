/*
 * Trims, replaces and checks text byte by byte with no shared state; a view that comes back is a
 * part of the caller's text, which has to outlive it.
 */
#include "framework/util/Strings.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tarnwick::code {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first);
}

std::string ReplaceAll(std::string text, std::string_view find, std::string_view replacement) {
    // The search goes on behind the text just put in, so replacing "a" with "aa" comes to an end;
    // an empty find, which would match everywhere, changes nothing.
    for (auto at = text.find(find); !find.empty() && at != std::string::npos;
         at = text.find(find, at + replacement.size())) {
        text.replace(at, find.size(), replacement);
    }
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

bool IsValidUtf8(std::string_view text) {
    constexpr std::array<char32_t, 5> LEAST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading one bits give the length: 0 for ASCII, 2 to 4 for a longer sequence, 1 for a
        // stray continuation byte.
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        if (length == 1 || length > 4 || length > text.size()) {
            return false;
        }
        char32_t point = lead & (0x7FU >> length);
        for (std::size_t at = 1; at < length; ++at) {
            const auto next = static_cast<unsigned char>(text[at]);
            if (std::countl_one(next) != 1) {
                return false;
            }
            point = point << 6 | (next & 0x3FU);
        }
        const bool isSurrogate = point >= 0xD800 && point <= 0xDFFF;
        // Refuses a longer form than needed: C0 80 decodes to 0, below the 0x80 that two bytes
        // must reach.
        if (point < LEAST_OF_LENGTH[length] || point > 0x10FFFF || isSurrogate) {
            return false;
        }
        // ASCII counts as length 0 here but still takes up one byte.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return true;
}

} // namespace tarnwick::code
