#pragma once

#include "core/Errors.h"
#include "framework/math/GameMath.h"
#include "rules/actor/WrapHP.h"

#include <vector>

// A seed names a raid, so the number and the order of the draws must never change, not even of those whose result is
// certain.

namespace tarnwick::vyk {

/// A value from min to max, both included; it draws even when they are equal.
inline int DrawInclusive(int min, int max) {
    return code::GameMath::RandomRange(min, WrapHP(std::int64_t{max} + 1));
}

/// One of the choices; it draws even when there is only one, and throws an ArgumentError when there is none.
template <class T> const T& DrawOneOf(const std::vector<T>& choices) {
    if (choices.empty()) {
        throw core::ArgumentError("Index was out of range: raid generation has nothing to choose from");
    }
    return choices[code::GameMath::RandomRange(0, static_cast<int>(choices.size()))];
}

} // namespace tarnwick::vyk
