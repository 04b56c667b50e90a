#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick::vyk {

/// Turns a computed value into an item amount: it is truncated toward zero and stops at the ends of the range, so a
/// huge hoard never turns into a debt.
inline int ToItemAmount(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace tarnwick::vyk
