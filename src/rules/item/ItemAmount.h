#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick::vyk {

/// The most of one item that the game holds, in a profile, a cost, a reward or a console command. The sum of two such
/// amounts still fits in 32 bits, so no addition in play wraps; the data checks, the debug console and the rules all
/// hold amounts to it.
constexpr int LARGEST_AMOUNT = 999'999'999;

/// Turns a computed value into an item amount: it is truncated toward zero and stops at the ends of the range, so a
/// huge hoard never turns into a debt.
inline int ToItemAmount(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace tarnwick::vyk
