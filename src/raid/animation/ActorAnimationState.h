#pragma once

#include "framework/pair/Pair.h"

#include <algorithm>
#include <vector>

namespace tarnwick::vyk {

/// What a figure can be doing. The names are those of its model's clips.
// NOLINTBEGIN(readability-identifier-naming)
enum class ActorAnimationState {
    Idle,
    Attack,
    TakeDamage,
    Defeat,
    Victory,
    Pickup,
    TowerComplete,
    Reset,
    MoveIn,
    MoveOut
};
// NOLINTEND(readability-identifier-naming)

template <class T> using ByState = std::vector<code::Pair<ActorAnimationState, T>>;

/// The value of the first row for that state, or null.
template <class T> const T* FindByState(const ByState<T>& rows, ActorAnimationState state) {
    const auto row = std::ranges::find(rows, state, &ByState<T>::value_type::k);
    return row == rows.end() ? nullptr : &row->v;
}

} // namespace tarnwick::vyk
