/*
 * Words the error for following something empty, as in "Item is absent or destroyed".
 */
#include "core/Errors.h"

namespace tarnwick::core {

void ThrowAbsent(std::string_view what) {
    throw NullReferenceError(std::string(what) + " is absent or destroyed");
}

} // namespace tarnwick::core
