#pragma once

#include "core/Handle.h"

#include <map>
#include <memory>
#include <type_traits>

namespace tarnwick::code {

/// Finds services and factories by the exact type that they were added under. It does not own them: each is a
/// core::Owner, or an interface of one.
class SimpleLocator : public core::Owner {
public:
    /// Throws an ArgumentError when T is taken.
    template <class T> SimpleLocator& Add(std::type_identity_t<core::Handle<T>> locatableObject) {
        if (!locatableObjects.emplace(&KEY<T>, std::make_shared<core::Handle<T>>(locatableObject)).second) {
            throw core::ArgumentError(std::string(core::TypeName<T>()) + " has already been added to the locator");
        }
        return *this;
    }

    /// Empty when nothing is registered under T, or when that object has ended.
    template <class T> core::Handle<T> Get() const {
        const auto found = locatableObjects.find(&KEY<T>);
        return found == locatableObjects.end() ? core::Handle<T>()
                                               : *static_cast<const core::Handle<T>*>(found->second.get());
    }

    template <class T> void Remove() { locatableObjects.erase(&KEY<T>); }
    void Clear() { locatableObjects.clear(); }
    int Count() const { return static_cast<int>(locatableObjects.size()); }

private:
    /// Its address stands for T. Unlike typeid, that needs no definition of T.
    template <class T> static inline char KEY = 0;

    std::map<const void*, std::shared_ptr<void>> locatableObjects;
};

} // namespace tarnwick::code
