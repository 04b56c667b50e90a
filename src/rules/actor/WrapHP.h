#pragma once

#include <cstdint>

namespace tarnwick::vyk {

/// Reduces an exact result modulo 2^32. HP arithmetic wraps around; doing it in 64 bits keeps that defined.
constexpr int WrapHP(std::int64_t exact) {
    return static_cast<std::int32_t>(exact);
}

} // namespace tarnwick::vyk
