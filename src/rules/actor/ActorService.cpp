/*
 * Tests and changes the state of actors, and announces each change through signals. The state is
 * written before a signal goes out, so listeners already see the new one.
 */
#include "rules/actor/ActorService.h"

#include "rules/context/RaidDataContext.h"
#include "rules/raid/RaidModel.h"
#include "rules/room/RoomModel.h"

#include <algorithm>

namespace tarnwick::vyk {

namespace {

// Actors match by id. A null room holds nobody.
bool IsInRoom(const Actor& actor, const core::Handle<RoomModel>& room) {
    return room && std::any_of(room->Entity->Actors.begin(), room->Entity->Actors.end(),
                               [&](const auto& other) { return *other == actor; });
}

} // namespace

core::Handle<Actor> ActorService::ToEntity(const PredefinedActorData& data) {
    return ModelFactory->EntityFactory->ToEntity(data);
}

bool ActorService::IsHeroActor(const Actor& actor) const {
    return actor.ActorType == nullptr;
}

bool ActorService::IsActorAlive(const Actor& actor) const {
    return actor.ActorState == ActorState::OK;
}

bool ActorService::IsBlockingActorAlive(const Actor& actor) const {
    return actor.Is(ActorArchetype::BLOCKING) && IsActorAlive(actor);
}

bool ActorService::IsRoomGuardAlive(const Actor& actor) const {
    return actor.Is(ActorArchetype::ROOM_GUARD) && IsActorAlive(actor);
}

// Against a guard of 12 HP a hero of 12 gets false, and one of 11 or 13 gets true: more HP does
// not help. Whether the guard is alive is not tested here.
bool ActorService::IsRoomGuardActive(const Actor& actor) const {
    return actor.HP != CurrentRaid(*Locator)->Hero->Entity->HP;
}

void ActorService::ResetActor(core::Handle<ActorModel> actor) {
    // HeroRoom must still be the room of the fight at this point; if the hero were moved first,
    // the actor that beat him would get no Reset.
    if (IsActorAlive(*actor->Entity) && !IsInRoom(*actor->Entity, CurrentRaid(*Locator)->HeroRoom)) {
        return;
    }
    actor->Entity->ActorState = ActorState::OK;
    actor->Reset();
}

void ActorService::DefeatActor(core::Handle<ActorModel> actor) {
    actor->Entity->ActorState = ActorState::DEFEATED;
    actor->Defeat();
    // The raid's listeners hear of it after the actor's own.
    CurrentRaid(*Locator)->Raid->ActorDefeated(actor);
}

} // namespace tarnwick::vyk
