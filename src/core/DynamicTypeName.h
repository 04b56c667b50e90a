#pragma once

#include <string>
#include <typeinfo>

namespace tarnwick::core {

/// The name, with its namespaces, of a type that is only known at run time: `DynamicTypeName(typeid(object))`.
std::string DynamicTypeName(const std::type_info& type);

} // namespace tarnwick::core
