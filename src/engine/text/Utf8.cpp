/*
 * Reads, writes and trims UTF-8 one character at a time. Malformed input never stops the reader:
 * it takes at least one byte on each call, so a loop over a text comes to its end.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace tarnwick::engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length in bytes: 0xE3 is 1110 0011, so three. A single one marks a
    // continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    char32_t character = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        if (text.empty() || !IsContinuation(text.front())) {
            // The offending byte stays in the text, to begin the next character.
            return REPLACEMENT;
        }
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character <= LAST_CHARACTER ? character : REPLACEMENT;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int continuations = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The cast keeps the low byte, so the shifted mask gives 0xC0, 0xE0 or 0xF0. U+00E9 becomes C3
    // A9.
    text += static_cast<char>(0xFF80U >> continuations | character >> (6 * continuations));
    for (int left = continuations - 1; left >= 0; --left) {
        text += static_cast<char>(0x80U | (character >> (6 * left) & 0x3FU));
    }
}

void DropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const bool more = IsContinuation(text.back());
        text.pop_back();
        if (!more) {
            return;
        }
    }
}

} // namespace tarnwick::engine
