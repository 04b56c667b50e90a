#pragma once

#include "core/Handle.h"

#include <string>
#include <vector>

namespace tarnwick::vyk {

/// Follows one handle of a list; throws an ArgumentError for an index out of range.
template <class T> T& ElementAt(const std::vector<core::Handle<T>>& list, int index) {
    if (index < 0 || index >= std::ssize(list)) {
        throw core::ArgumentError("There is no " + std::string(core::TypeName<T>()) + " at index " +
                                  std::to_string(index));
    }
    return *list[index];
}

} // namespace tarnwick::vyk
