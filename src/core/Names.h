#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tarnwick::core {

namespace detail {

/// Cuts the template argument out of a compiler's signature text, "... [with T = argument; ...]".
constexpr std::string_view TemplateArgument(std::string_view signature) {
    signature.remove_prefix(signature.find(" = ") + 3);
    return signature.substr(0, signature.find_first_of(";]"));
}

constexpr std::string_view Unqualified(std::string_view name) {
    const auto scope = name.rfind("::", name.find('<', 1));
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

template <auto Value> constexpr std::string_view EnumeratorName() {
    const auto name = TemplateArgument(__PRETTY_FUNCTION__);
    // A value without an enumerator is printed as a cast or as a number.
    const bool named = name.front() != '(' && (name.front() < '0' || name.front() > '9');
    return named ? name.substr(name.rfind(':') + 1) : std::string_view();
}

template <class E, int... Values> constexpr auto EnumeratorNames(std::integer_sequence<int, Values...> /*values*/) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}

} // namespace detail

/// A type's name with its namespaces.
template <class T> constexpr std::string_view FullTypeName() {
    return detail::TemplateArgument(__PRETTY_FUNCTION__);
}

/// A type's name without its namespaces.
template <class T> constexpr std::string_view TypeName() {
    return detail::Unqualified(FullTypeName<T>());
}

/// The enumerators of a scoped enumeration by value, empty at the gaps. Values must lie in 0 to 23.
template <class E> inline constexpr auto ENUM_NAMES = detail::EnumeratorNames<E>(std::make_integer_sequence<int, 24>());

/// The enumerator's name as it is written in the code; empty for a value that has none.
template <class E> constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < ENUM_NAMES<E>.size() ? ENUM_NAMES<E>[index] : std::string_view();
}

} // namespace tarnwick::core
