/*
 * Fills one room with actors while simulating the fight, so that each new actor is made for the HP
 * the hero has left after the earlier ones. Init resets the counts of the room, then
 * GenerateActors draws a target and runs passes until the room holds exactly that many or a pass
 * adds nothing. The attempts of a pass share the context: an added actor is counted there at once,
 * and the next attempt sees the reduced requirements and the new hero HP.
 */
#include "rules/generation/RoomGenerationStrategies.h"

#include "rules/actor/ActorService.h"
#include "rules/actor/HpOperations.h"
#include "rules/generation/ActorGenerationStrategies.h"
#include "rules/generation/ActorHPStrategies.h"
#include "rules/generation/Draws.h"
#include "rules/generation/RequiredActors.h"
#include "rules/generation/TowerGenerationContext.h"
#include "rules/room/Room.h"

namespace tarnwick::vyk {

namespace {

void CountOneMore(const ActorType& type, ActorTypeCounts& generated) {
    generated.Set(type, generated.ValueOr(type, 0) + 1);
}

void CountOneFewer(const ActorType& type, ActorTypeCounts& required) {
    int* missing = required.Find(type);
    // A null result means that the type was not required or is already satisfied. Removing the
    // entry at 0 is what lets IsEmpty tell that nothing is missing.
    if (missing != nullptr && --*missing == 0) {
        required.Remove(type);
    }
}

/// Any actor counts towards the requirements, whichever attempt produced it.
void RegisterActorInContext(Actor& actor, TowerGenerationContext& context) {
    const ActorType& type = *actor.ActorType;
    CountOneMore(type, context.ActorTypesGeneratedInRoom);
    CountOneMore(type, context.ActorTypesGeneratedInTower);
    CountOneFewer(type, context.RequiredActorTypesForRoom);
    CountOneFewer(type, context.RequiredActorTypesForTower);
    context.Room->Actors.emplace_back(&actor);
    context.Actors.push_back(&actor);
}

void RoundActorHP(Actor& actor, const TowerGenerationContext& context) {
    // A rule without a rounding strategy keeps the HP that the generation strategy chose.
    if (const auto* rounding = context.Rule.ActorHPRoundingStrategy) {
        const int unrounded = actor.HP;
        rounding->RoundHP(actor, context);
        context.Log("Rounding actor HP from {} to {}", unrounded, actor.HP);
    }
}

/// Adds one actor of the given types, if one fits, and plays it against the hero so that the next one is made for the
/// HP that he will have by then.
void GenerateActor(const ActorTypeTable& actorTypes, TowerGenerationContext& context, ActorService& actors) {
    // Checked before each actor, not once per pass, so a pass that starts just below the maximum
    // can't exceed it.
    if (context.ActorsInRoom() >= core::Require(context.Rule.RoomGenerationSettings).MaxActorsPerRoom) {
        return;
    }
    context.Log("Generate actor type for hero with HP = {}", context.Hero.HP);
    // Without a candidate nothing is created or counted, which is how RunPass notices that an
    // attempt failed.
    const auto candidate = core::Require(context.Rule.ActorGenerationStrategy).Generate(actorTypes, context);
    if (!candidate) {
        return;
    }

    Actor& actor = *actors.Create()->Entity;
    actor.ActorType = candidate->Type;
    actor.HP = candidate->HP;
    // Registering needs the actor's type to be set, and comes before rounding, so the rounding
    // strategy sees a context that already includes this actor.
    RegisterActorInContext(actor, context);
    RoundActorHP(actor, context);

    // Has to follow the rounding: the hero meets the rounded HP, and the next actor is made for
    // what that leaves him.
    context.Hero.HP = core::Require(actor.ActorType->Operation).CalculateHeroHPAfterOperation(context.Hero, actor);
    context.Log("Hero HP now = {}", context.Hero.HP);
}

void GenerateRequiredActor(const char* scope, const ActorTypeCounts& required, TowerGenerationContext& context,
                           ActorService& actors) {
    context.Log("Trying to generate required actors for {}", scope);
    if (required.IsEmpty()) {
        context.Log("Required actors for {} are empty", scope);
        return;
    }
    const auto& settings = core::Require(context.Rule.ActorGenerationSettings);
    // A separate table is needed because the required counts passed in belong to the context, and
    // registering the new actor may remove entries from them.
    ActorTypeTable actorTypes;
    for (const auto& [type, missing] : required) {
        // A required type without settings of its own makes Require throw.
        actorTypes.push_back({&type.get(), core::Require(settings.SettingsByActorType(type))});
    }
    GenerateActor(actorTypes, context, actors);
}

/// True when the pass added an actor.
bool RunPass(TowerGenerationContext& context, ActorService& actors) {
    const auto& settings = core::Require(context.Rule.ActorGenerationSettings);
    const int before = context.ActorsInRoom();

    // An actor made for the tower also counts towards the room, so the second attempt may find its
    // requirement already met.
    GenerateRequiredActor("tower", context.RequiredActorTypesForTower, context, actors);
    GenerateRequiredActor("room", context.RequiredActorTypesForRoom, context, actors);
    context.Log("Trying to generate usual actor");
    GenerateActor(settings.Settings, context, actors);

    // Default actors are a last resort, tried only when all three attempts above left the room
    // unchanged.
    if (context.ActorsInRoom() == before) {
        context.Log("Trying to generate default actor");
        GenerateActor(settings.DefaultActors, context, actors);
    }
    return context.ActorsInRoom() != before;
}

} // namespace

void IRoomGenerationStrategy::Init(TowerGenerationContext& context) const {
    context.Log("{:+>28} Initializing generation of room {}x{} {:+>33}", "", context.Room->Column, context.Room->Row,
                "");
    // Only the counts of the room start afresh; those of the tower carry over from room to room.
    context.ActorTypesGeneratedInRoom.Clear();
    context.RequiredActorTypesForRoom = RequiredActorsForRoom(context);
}

void SimpleRoomGenerationStrategy::GenerateActors(TowerGenerationContext& context, code::SimpleLocator& locator) const {
    const auto& settings = core::Require(context.Rule.RoomGenerationSettings);
    context.Log("Generate actors in room {}x{}", context.Room->Column, context.Room->Row);
    context.Log("Actors per room [{}:{}]", settings.MinActorsPerRoom, settings.MaxActorsPerRoom);

    const int target = DrawInclusive(settings.MinActorsPerRoom, settings.MaxActorsPerRoom);
    // Stored before the first actor is made, since IsAtLastActorOfTower compares the room's count
    // with it.
    context.ActorsToGenerateInRoom = target;
    context.Log("Actors to generate in room = {})", target);

    ActorService& actors = *locator.Get<ActorService>();
    // A target of 0 skips the loop, required actors included. With a target of 4, a maximum of 5
    // and attempts that all succeed, the first pass reaches 3 and the second stops at 5; as that
    // is not 4, a third pass runs, adds nothing and ends the loop.
    while (context.ActorsInRoom() != target) {
        if (!RunPass(context, actors)) {
            context.Log("Can't generate more actors in the room, currently having {} out of {}", context.ActorsInRoom(),
                        target);
            return;
        }
    }
}

void HeroHPThresholdRoomGenerationStrategy::Init(TowerGenerationContext& /*context*/) const {
    throw core::NotImplementedError();
}

auto HeroHPThresholdRoomGenerationStrategy::SortActors(const std::vector<const ActorType*>& actorTypes)
    -> SortedActors {
    SortedActors sorted;
    for (const ActorType* type : actorTypes) {
        const IOperation& operation = core::Require(core::Require(type).Operation);
        // Both kinds of addition share one list. Types keep their input order within a list, and
        // an operation that matches no branch is dropped.
        if (operation.Is<AddIfLessOperation>() || operation.Is<SimpleAddOperation>()) {
            sorted.Adding.push_back(type);
        } else if (operation.Is<SimpleSubtractOperation>()) {
            sorted.Subtracting.push_back(type);
        } else if (operation.Is<SimpleMultiplyOperation>()) {
            sorted.Multiplying.push_back(type);
        } else if (operation.Is<SimpleDivideOperation>()) {
            sorted.Dividing.push_back(type);
        }
    }
    return sorted;
}

} // namespace tarnwick::vyk
