#pragma once

#include "rules/actor/ActorFactory.h"
#include "rules/raid/BaseRaidRelatedModelService.h"

namespace tarnwick::vyk {

/// Answers questions about actors, defeats them and brings them back.
class ActorService : public BaseRaidRelatedModelService<ActorModelFactory> {
public:
    using BaseRaidRelatedModelService::BaseRaidRelatedModelService;
    using BaseRaidRelatedModelService::ToEntity;

    core::Handle<Actor> ToEntity(const PredefinedActorData& data);

    bool IsHeroActor(const Actor& actor) const;
    bool IsActorAlive(const Actor& actor) const;
    bool IsBlockingActorAlive(const Actor& actor) const;
    bool IsRoomGuardAlive(const Actor& actor) const;

    /// A guard lets in only a hero of its own HP.
    bool IsRoomGuardActive(const Actor& actor) const;

    /// Revives a defeated actor. A living one is only told when it stands in the hero's room, where it has just won.
    void ResetActor(core::Handle<ActorModel> actor);

    /// Serves for the hero too.
    void DefeatActor(core::Handle<ActorModel> actor);
};

} // namespace tarnwick::vyk
