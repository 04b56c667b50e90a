#pragma once

#include "rules/item/GameItem.h"
#include "rules/item/UIItemData.h"

#include <string>

namespace tarnwick::vyk {

class IActorHPGenerationStrategy;
class IOperation;

enum class ActorArchetype {
    COMMON,
    /// A pickup.
    ARTIFACT,
    /// While alive, bars the hero from passing its floor in its column.
    BLOCKING,
    /// While alive, lets only a hero of exactly its own HP into its room.
    ROOM_GUARD,
};

/// An authored kind of actor. Its name is its identity: two types of one name count as one.
struct ActorType {
    virtual ~ActorType() = default;

    UIItemData ToUIItemData() const { return {.Icon = Icon, .Name = Name, .Description = Description}; }

    /// Whether it is listed before the other: guards, blockers, artifacts, then enemies, each by rising tier.
    bool SortsBefore(const ActorType& other) const {
        return Archetype == other.Archetype ? Tier < other.Tier : Archetype > other.Archetype;
    }

    friend bool operator==(const ActorType& left, const ActorType& right) {
        return &left == &right || left.Name == right.Name;
    }

    std::string Name;
    std::string Description;
    int Tier = 0;
    ActorArchetype Archetype = ActorArchetype::COMMON;
    /// What a fight does to the hero's HP.
    const IOperation* Operation = nullptr;
    const IActorHPGenerationStrategy* HPGenerationStrategy = nullptr;
    ItemTable Loot;
    /// Strikes first, even in a fight that it loses.
    bool IsAttackingImmediately = false;
    /// The address of a sprite.
    std::string Icon;
    /// The address of its view's template.
    std::string ViewTemplate;
};

} // namespace tarnwick::vyk
