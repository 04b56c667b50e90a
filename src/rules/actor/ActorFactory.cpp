/*
 * Makes actors either from a type alone, leaving HP at 0 for the caller to set, or from predefined
 * data with its id, type and HP.
 */
#include "rules/actor/ActorFactory.h"

#include "rules/raid/PredefinedRaidData.h"

namespace tarnwick::vyk {

core::Handle<Actor> ActorFactory::Create(const ActorType& actorType) {
    auto actor = Create();
    actor->ActorType = &actorType;
    return actor;
}

core::Handle<Actor> ActorFactory::ToEntity(const PredefinedActorData& data) {
    auto actor = Create(data.id);
    actor->ActorType = data.ActorType;
    actor->HP = data.HP;
    return actor;
}

} // namespace tarnwick::vyk
