#pragma once

#include "core/Signal.h"

#include <utility>

namespace tarnwick::code {

/// Calls a callback unless it is empty.
template <class Callback, class... Arguments> void CallIfSet(const Callback& callback, Arguments&&... arguments) {
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}

/// Empties the slot and then calls what it held, which may fill it anew.
inline void CallOnce(core::Action& slot) {
    CallIfSet(std::exchange(slot, nullptr));
}

/// Makes the slot call `next` after what it holds. Either may be empty.
inline void Append(core::Action& slot, core::Action next) {
    slot = [first = std::move(slot), second = std::move(next)] {
        CallIfSet(first);
        CallIfSet(second);
    };
}

} // namespace tarnwick::code
