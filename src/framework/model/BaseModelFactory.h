#pragma once

#include "framework/data/BaseEntityFactory.h"
#include "framework/model/BaseModel.h"

namespace tarnwick::code {

/// The store of all models of one kind, keyed by their entities' ids. Removing a model removes its entity too.
template <class Model, class Entities> class BaseModelFactory : public BaseStorage<Model> {
public:
    using ModelType = Model;
    using EntityType = typename Entities::EntityType;
    using PersistentDataType = typename Entities::PersistentDataType;

    BaseModelFactory(Entities& entityFactory, SimpleLocator& modelFactoryLocator)
        : EntityFactory(&entityFactory), Locator(&modelFactoryLocator) {}

    /// Throws an ArgumentError when the entity already has a model.
    virtual core::Handle<Model> Create(core::Handle<EntityType> entity) { return this->Store(New(std::move(entity))); }

    /// Creates an entity under the lowest free id, and its model.
    core::Handle<Model> Create() { return Create(EntityFactory->Create()); }

    /// The entity goes even when it has no model here. True when there was a model.
    bool Remove(EntityId id) override {
        EntityFactory->Remove(id);
        return BaseStorage<Model>::Remove(id);
    }

    /// Removes every entity of the kind, also those whose models another factory holds.
    void Clear() override {
        EntityFactory->Clear();
        BaseStorage<Model>::Clear();
    }

    const core::Handle<Entities> EntityFactory;
    const core::Handle<SimpleLocator> Locator;

protected:
    /// A model of the entity, not stored.
    virtual std::shared_ptr<Model> New(core::Handle<EntityType> entity) const {
        return std::make_shared<Model>(std::move(entity));
    }
};

} // namespace tarnwick::code
