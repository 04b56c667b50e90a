#pragma once

#include "core/Errors.h"
#include "core/Names.h"

#include <map>
#include <memory>
#include <string>

namespace tarnwick::core {

/// Makes objects from the class names that JSON files give.
template <class Base> class TypeRegistry {
public:
    /// Registers each type under its own name, without namespaces.
    template <class... Types> void Add() {
        (Register(TypeName<Types>(), []() -> std::unique_ptr<Base> { return std::make_unique<Types>(); }), ...);
    }

    /// Null for a name that is not registered.
    std::unique_ptr<Base> Create(std::string_view name) const {
        const auto found = makers.find(name);
        return found == makers.end() ? nullptr : found->second();
    }

private:
    using Maker = std::unique_ptr<Base> (*)();

    void Register(std::string_view name, Maker maker) {
        if (!makers.emplace(name, maker).second) {
            throw ArgumentError("Two types are registered as " + std::string(name));
        }
    }

    std::map<std::string_view, Maker> makers;
};

} // namespace tarnwick::core
