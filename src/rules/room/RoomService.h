#pragma once

#include "rules/raid/BaseRaidRelatedModelService.h"
#include "rules/room/RoomFactory.h"

namespace tarnwick::vyk {

class ActorModel;
class HeroModel;

/// Moves the hero into a room, and finds the actors that would stop him.
class RoomService : public BaseRaidRelatedModelService<RoomModelFactory> {
public:
    using BaseRaidRelatedModelService::BaseRaidRelatedModelService;
    using BaseRaidRelatedModelService::Create;

    RoomGrid Create(int rows, int columns);

    /// Moves the hero and fights for the room, without asking whether he may go there.
    void DropHeroInRoom(core::Handle<HeroModel> hero, core::Handle<RoomModel> room);

    /// The first living blocker, if any.
    core::Handle<ActorModel> GetBlockingActorInRoom(const RoomModel& room) const;

    /// The first living guard that would keep the hero out, if any.
    core::Handle<ActorModel> GetRoomGuardActorInRoom(const RoomModel& room) const;

    void ResetRoom(core::Handle<RoomModel> room);

private:
    void HeroLeavesCurrentRoom(core::Handle<HeroModel> hero);
    void HeroEntersNewRoom(core::Handle<HeroModel> hero, core::Handle<RoomModel> room);
};

} // namespace tarnwick::vyk
