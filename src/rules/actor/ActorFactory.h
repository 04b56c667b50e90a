#pragma once

#include "framework/model/BaseModelFactory.h"
#include "rules/actor/HeroModel.h"

namespace tarnwick::vyk {

struct PredefinedActorData;

/// Creates and owns the actors in play.
class ActorFactory : public code::BaseEntityFactory<Actor> {
public:
    using BaseEntityFactory::BaseEntityFactory;
    using BaseEntityFactory::Create;
    using BaseEntityFactory::ToEntity;

    core::Handle<Actor> Create(const ActorType& actorType);
    core::Handle<Actor> ToEntity(const PredefinedActorData& data);
};

// Both create through the one ActorFactory, so the hero and the other actors share one sequence of ids.
using ActorModelFactory = code::BaseModelFactory<ActorModel, ActorFactory>;
using HeroModelFactory = code::BaseModelFactory<HeroModel, ActorFactory>;

} // namespace tarnwick::vyk
