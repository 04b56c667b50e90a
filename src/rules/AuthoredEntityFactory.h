#pragma once

#include "framework/data/BaseEntityFactory.h"

#include <string>

namespace tarnwick::vyk {

/// The store of a kind that only comes from editor data: it lists the assets, and refuses to make an entity.
template <class Entity> class AuthoredEntityFactory : public code::BaseEntityFactory<Entity> {
public:
    /// Resolves a reference in a save; throws a DataError when no asset has the id.
    const Entity* GetSaved(code::EntityId id) const {
        const Entity* entity = this->Get(id).Get();
        if (entity == nullptr) {
            throw core::DataError("There is no " + std::string(core::TypeName<Entity>()) + " with id " +
                                  std::to_string(id));
        }
        return entity;
    }

protected:
    AuthoredEntityFactory(code::SimpleLocator& entityFactoryLocator, const char* refusalMessage)
        : code::BaseEntityFactory<Entity>(entityFactoryLocator), refusal(refusalMessage) {}

    std::shared_ptr<Entity> New(code::EntityId /*id*/) const override { throw core::NotImplementedError(refusal); }

private:
    const char* refusal;
};

} // namespace tarnwick::vyk
