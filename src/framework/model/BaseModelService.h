#pragma once

#include "framework/model/BaseModelFactory.h"
#include "framework/service/BaseService.h"

namespace tarnwick::code {

/// A service built around one model factory: the rules' way to create, find and convert one kind of model.
template <class Models> class BaseModelService : public BaseService {
public:
    using ModelType = typename Models::ModelType;
    using EntityType = typename Models::EntityType;
    using PersistentDataType = typename Models::PersistentDataType;

    BaseModelService(Models& modelFactory, SimpleLocator& locator)
        : BaseService(locator), ModelFactory(&modelFactory) {}

    /// Goes straight to the factory, past any override of the other Create.
    core::Handle<ModelType> Create() { return ModelFactory->Create(); }
    virtual core::Handle<ModelType> Create(core::Handle<EntityType> entity) {
        return ModelFactory->Create(std::move(entity));
    }

    core::Handle<ModelType> GetModelById(EntityId id) const { return ModelFactory->Get(id); }
    core::Handle<EntityType> Get(EntityId id) const { return ModelFactory->EntityFactory->Get(id); }

    /// Takes an entity or a list of them, in any form that the entity factory's Store does.
    template <class Entities> void Store(const Entities& entities) { ModelFactory->EntityFactory->Store(entities); }

    PersistentDataType ToPersistentData(const EntityType& entity) const { return Converter().ToPersistentData(entity); }
    core::Handle<EntityType> ToEntity(const PersistentDataType& record) { return Converter().ToEntity(record); }
    core::Handle<EntityType> ToEntity(const BasePredefinedData& record) { return Converter().ToEntity(record); }

    const core::Handle<Models> ModelFactory;

private:
    /// The entity factory as its base, where no override hides an overload.
    BaseEntityFactory<EntityType, PersistentDataType>& Converter() const { return *ModelFactory->EntityFactory; }
};

} // namespace tarnwick::code
