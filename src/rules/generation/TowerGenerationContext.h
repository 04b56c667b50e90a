#pragma once

#include "core/Handle.h"
#include "core/OrderedMap.h"
#include "rules/actor/ActorType.h"
#include "rules/generation/GenerationLog.h"
#include "rules/generation/TowerGenerationRule.h"

#include <functional>
#include <vector>

namespace tarnwick::vyk {

class Actor;
class Room;
class Tower;

using ActorTypeCounts = core::OrderedMap<std::reference_wrapper<const ActorType>, int>;

/// The working state of one tower's generation. It is gone before anything that it points to.
class TowerGenerationContext {
public:
    TowerGenerationContext(const TowerGenerationRule& rule, Actor& hero) : Rule(rule), Hero(hero) {}

    /// Initialises the rule's tower, actor and hero HP strategies; the room strategy is initialised for each room.
    void Init();

    /// How many actors the current room holds so far.
    int ActorsInRoom() const;

    /// Whether the next actor would end the path, going by the count that was drawn for the last room.
    bool IsAtLastActorOfTower() const;

    const TowerGenerationRule& Rule;
    /// His HP is the one that he will have at this point of the path.
    Actor& Hero;
    /// Set once the empty grid stands and the hero's HP is fixed.
    core::Handle<vyk::Tower> Tower;
    /// The room being filled.
    core::Handle<vyk::Room> Room;
    int ActorsToGenerateInRoom = 0;

    /// The tower's actors in order of generation.
    std::vector<Actor*> Actors;
    /// The rooms not yet on the path, row by row; the room being filled is still among them.
    std::vector<vyk::Room*> AvailableRooms;

    ActorTypeCounts ActorTypesGeneratedInRoom;
    ActorTypeCounts ActorTypesGeneratedInTower;
    /// How many of each type are still missing.
    ActorTypeCounts RequiredActorTypesForRoom;
    ActorTypeCounts RequiredActorTypesForTower;

    GenerationLog Log;
};

} // namespace tarnwick::vyk
