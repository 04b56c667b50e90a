#pragma once

#include "core/Errors.h"
#include "core/Names.h"
#include "core/Owner.h"

#include <concepts>
#include <cstddef>

namespace tarnwick::core {

/// Follows a pointer that may be null: throws a NullReferenceError where it would crash.
template <class T> T& Require(T* pointer) {
    if (pointer == nullptr) {
        ThrowAbsent(TypeName<T>());
    }
    return *pointer;
}

/// A checked reference to something that others own: it reads as empty once the object is destroyed, and throws
/// when it is followed while empty. T is an Owner, or an interface of one.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : pointer(object), life(object ? OwnerOf(*object).WatchLife() : Watch()) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    /// The object, or null.
    T* Get() const { return life.IsAlive() ? pointer : nullptr; }
    T* operator->() const { return &Require(Get()); }
    T& operator*() const { return Require(Get()); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The object as another type; empty when it is not one.
    template <class Other> Handle<Other> As() const { return dynamic_cast<Other*>(Get()); }

    /// The object as another type; empty when this is empty, an InvalidCastError when it is not one.
    template <class Other> Handle<Other> Cast() const {
        auto other = As<Other>();
        if (*this && !other) {
            throw InvalidCastError(std::string(TypeName<T>()) + " is not a " + std::string(TypeName<Other>()));
        }
        return other;
    }

    friend bool operator==(const Handle& left, const Handle& right) { return left.Get() == right.Get(); }

private:
    static const Owner& OwnerOf(T& object) {
        if constexpr (std::derived_from<T, Owner>) {
            return object;
        } else {
            const auto* owner = dynamic_cast<const Owner*>(&object);
            if (owner == nullptr) {
                throw InvalidCastError("A handle needs this " + std::string(TypeName<T>()) + " to be an Owner");
            }
            return *owner;
        }
    }

    T* pointer = nullptr;
    Watch life;
};

} // namespace tarnwick::core
