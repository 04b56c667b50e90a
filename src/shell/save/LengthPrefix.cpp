/*
 * Puts a text's byte count in front of it, and cuts the text out again by that count.
 */
#include "shell/save/LengthPrefix.h"

#include "core/Errors.h"

#include <cstdint>

namespace tarnwick::vyk {

namespace {

constexpr unsigned BITS_PER_GROUP = 7;
constexpr unsigned MORE_FOLLOWS = 1U << BITS_PER_GROUP;
/// Enough for 32 bits.
constexpr std::size_t MOST_GROUPS = 5;

} // namespace

std::string WithLengthPrefix(std::string_view text) {
    std::string bytes;
    std::size_t length = text.size();
    // A length of 300 writes 300 % 128 = 44 with the high bit set, 172, and leaves 2 for the last
    // byte. An empty text skips the loop and gets the single byte 0.
    for (; length >= MORE_FOLLOWS; length >>= BITS_PER_GROUP) {
        bytes += static_cast<char>(length % MORE_FOLLOWS | MORE_FOLLOWS);
    }
    bytes += static_cast<char>(length);
    return bytes.append(text);
}

std::string_view ReadLengthPrefixed(std::string_view bytes) {
    // Five groups can carry 35 bits, so 64 bits keep an oversized count whole until it is compared
    // with what is left.
    std::uint64_t length = 0;
    for (std::size_t at = 0; at < std::min(bytes.size(), MOST_GROUPS); ++at) {
        const auto group = static_cast<std::uint8_t>(bytes[at]);
        length |= std::uint64_t{group % MORE_FOLLOWS} << (at * BITS_PER_GROUP);
        if (group < MORE_FOLLOWS) {
            const std::string_view rest = bytes.substr(at + 1);
            if (length > rest.size()) {
                throw core::FormatError("The file ends before its text does");
            }
            // A view into the caller's bytes, which must outlive it.
            return rest.substr(0, length);
        }
    }
    throw core::FormatError("The file does not begin with the length of its text");
}

} // namespace tarnwick::vyk
