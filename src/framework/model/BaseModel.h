#pragma once

#include "core/Handle.h"
#include "framework/data/BaseEntity.h"

namespace tarnwick::code {

/// Wraps one entity with the hooks that tell the presentation of its changes.
template <class T> class BaseModel : public core::Owner {
public:
    using EntityType = T;

    explicit BaseModel(core::Handle<T> entity) : Entity(std::move(entity)) {}
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;

    EntityId Id() const { return Entity->Id; }

    core::Handle<T> Entity;
};

} // namespace tarnwick::code
