#pragma once

#include "framework/data/BaseStorage.h"
#include "framework/data/Records.h"
#include "framework/locator/SimpleLocator.h"

namespace tarnwick::code {

/// The store of all entities of one kind, which also creates, clones and converts them. The base steps carry over only
/// the id: a kind overrides one, calls the base, and copies its own fields.
template <class Entity, class Record = BasePersistentData> class BaseEntityFactory : public BaseStorage<Entity> {
public:
    using EntityType = Entity;
    using PersistentDataType = Record;

    explicit BaseEntityFactory(SimpleLocator& entityFactoryLocator) : Locator(&entityFactoryLocator) {}

    /// Throws an ArgumentError when the id is taken.
    virtual core::Handle<Entity> Create(EntityId id) { return this->Store(New(id)); }

    /// Creates an entity under the lowest free id.
    core::Handle<Entity> Create() { return Create(this->NextId()); }

    /// A new entity with the same id, which is not stored unless the kind does so.
    virtual std::shared_ptr<Entity> Clone(const Entity& entity) { return New(entity.Id); }

    virtual Record ToPersistentData(const Entity& entity) const {
        Record record;
        record.id = entity.Id;
        return record;
    }

    /// Stores a new entity under the record's id.
    virtual core::Handle<Entity> ToEntity(const Record& record) { return Create(record.id); }
    core::Handle<Entity> ToEntity(const BasePredefinedData& record) { return Create(record.id); }

    /// Where the factories of related kinds are found.
    const core::Handle<SimpleLocator> Locator;

protected:
    /// A bare entity, not stored. A kind that cannot be constructed from an id only comes from editor data.
    virtual std::shared_ptr<Entity> New([[maybe_unused]] EntityId id) const {
        if constexpr (std::is_constructible_v<Entity, EntityId>) {
            return std::make_shared<Entity>(id);
        } else {
            throw core::NotImplementedError();
        }
    }
};

} // namespace tarnwick::code
