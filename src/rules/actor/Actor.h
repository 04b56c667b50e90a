#pragma once

#include "framework/data/BaseEntity.h"
#include "rules/actor/ActorType.h"

#include <compare>

namespace tarnwick::vyk {

enum class ActorState { NONE, OK, DEFEATED };

/// The hero, or anything that stands in a room. Actors are compared by id.
class Actor : public code::BaseEntity {
public:
    using BaseEntity::BaseEntity;

    /// The hero has no archetype.
    bool Is(ActorArchetype archetype) const { return ActorType != nullptr && ActorType->Archetype == archetype; }

    std::string ToString() const { return (ActorType ? ActorType->Name : "Hero") + ":" + std::to_string(HP); }

    bool operator==(const Actor& other) const { return Id == other.Id; }
    std::strong_ordering operator<=>(const Actor& other) const { return Id <=> other.Id; }

    /// Null for the hero.
    const vyk::ActorType* ActorType = nullptr;
    int HP = 0;
    vyk::ActorState ActorState = vyk::ActorState::OK;
};

} // namespace tarnwick::vyk
