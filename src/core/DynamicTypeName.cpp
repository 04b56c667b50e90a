/*
 * Turns a mangled type name into a readable one.
 */
#include "core/DynamicTypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace tarnwick::core {

std::string DynamicTypeName(const std::type_info& type) {
    // __cxa_demangle allocates its result with malloc, hence free; on failure it gives null and
    // the raw name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

} // namespace tarnwick::core
