#pragma once

#include "core/Handle.h"
#include "framework/data/IdTable.h"

namespace tarnwick::code {

/// Owns entities or models under their ids. Removing an object ends it, and empties every handle to it.
template <class T> class BaseStorage : public core::Owner {
public:
    BaseStorage() = default;
    BaseStorage(const BaseStorage&) = delete;
    BaseStorage& operator=(const BaseStorage&) = delete;

    /// Throws an ArgumentError when the object's id is taken.
    core::Handle<T> Store(const std::shared_ptr<T>& object) {
        storage.Add(IdOf(core::Require(object.get())), object);
        return object.get();
    }

    /// Lists an object that outlives the store, such as a data asset, without owning it.
    core::Handle<T> Store(T* asset) { return Store(std::shared_ptr<T>(std::shared_ptr<T>(), asset)); }

    /// Stores the objects in order, up to the first whose id is taken.
    template <class Pointer> void Store(const std::vector<Pointer>& objects) {
        for (const Pointer& object : objects) {
            Store(object);
        }
    }

    /// Empty when the id is not stored.
    core::Handle<T> Get(EntityId id) const { return static_cast<T*>(storage.Find(id)); }

    /// In storing order, except that an object takes the place of the one most recently removed.
    std::vector<core::Handle<T>> GetAll() const {
        std::vector<core::Handle<T>> all;
        all.reserve(static_cast<std::size_t>(Count()));
        for (const auto& object : storage.Places()) {
            if (object) {
                all.emplace_back(static_cast<T*>(object.get()));
            }
        }
        return all;
    }

    /// True when there was such an object.
    virtual bool Remove(EntityId id) { return storage.Remove(id); }
    virtual void Clear() { storage.Clear(); }
    int Count() const { return storage.Count(); }

protected:
    /// The lowest id that no stored object has.
    EntityId NextId() { return storage.LowestFreeId(); }

private:
    static EntityId IdOf(const T& object) {
        if constexpr (requires { object.Id(); }) {
            return object.Id();
        } else {
            return object.Id;
        }
    }

    IdTable storage{core::FullTypeName<T>()};
};

} // namespace tarnwick::code
