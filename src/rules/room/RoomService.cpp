/*
 * Carries out the hero's move between rooms and answers which actor in a room stands in his way. A
 * move runs in a fixed order: signals for leaving, the update of the running raid, signals for
 * entering, then the fight. The raid's context holds the hero's place, and the next move starts
 * from it.
 */
#include "rules/room/RoomService.h"

#include "rules/actor/ActorService.h"
#include "rules/context/RaidDataContext.h"
#include "rules/raid/BattleService.h"
#include "rules/section/SectionService.h"
#include "rules/tower/TowerService.h"

namespace tarnwick::vyk {

RoomGrid RoomService::Create(int rows, int columns) {
    return ModelFactory->Create(rows, columns);
}

void RoomService::DropHeroInRoom(core::Handle<HeroModel> hero, core::Handle<RoomModel> room) {
    HeroLeavesCurrentRoom(hero);
    HeroEntersNewRoom(hero, room);
    Locator->Get<BattleService>()->FightForRoom(hero, room);
}

void RoomService::HeroLeavesCurrentRoom(core::Handle<HeroModel> hero) {
    const auto raid = CurrentRaid(*Locator);
    // Both checks are needed because the hero has no room or section before his first move. While
    // these signals run, the raid still names the old place.
    if (const auto room = raid->HeroRoom) {
        room->HeroLeaves();
        hero->LeavesRoom(room);
    }
    if (const auto section = raid->HeroSection) {
        section->HeroLeaves();
        hero->LeavesSection(section);
    }
}

void RoomService::HeroEntersNewRoom(core::Handle<HeroModel> hero, core::Handle<RoomModel> room) {
    const auto raid = CurrentRaid(*Locator);
    const auto section = Locator->Get<SectionService>()->ModelOf(*room->Entity->Section);
    // The whole position is updated before the first signal, so listeners that read the raid find
    // the new place. Entering goes from section to room, the reverse of leaving, and the section
    // signals are raised even if he stays in the same section.
    raid->ActiveColumn = room->Entity->Column;
    raid->HeroRoom = room;
    raid->HeroSection = section;
    raid->HeroTower = Locator->Get<TowerService>()->ModelOf(*section->Entity->Tower);

    section->HeroEnters();
    hero->EntersSection(section);
    room->HeroEnters();
    hero->EntersRoom(room);
}

core::Handle<ActorModel> RoomService::GetBlockingActorInRoom(const RoomModel& room) const {
    const auto actors = Locator->Get<ActorService>();
    for (const auto& actor : room.Entity->Actors) {
        if (actors->IsBlockingActorAlive(*actor)) {
            return actors->ModelOf(*actor);
        }
    }
    return nullptr;
}

core::Handle<ActorModel> RoomService::GetRoomGuardActorInRoom(const RoomModel& room) const {
    const auto actors = Locator->Get<ActorService>();
    for (const auto& actor : room.Entity->Actors) {
        // A guard counts only if it is both alive and active, so an inactive one is passed over
        // and the search goes on.
        if (actors->IsRoomGuardAlive(*actor) && actors->IsRoomGuardActive(*actor)) {
            return actors->ModelOf(*actor);
        }
    }
    return nullptr;
}

void RoomService::ResetRoom(core::Handle<RoomModel> room) {
    room->IsCompleted = false;
    const auto actors = Locator->Get<ActorService>();
    // Loops over a copy of the list, so that a reset which changes the room's actors cannot upset
    // the loop.
    for (const auto& actor : std::vector(room->Entity->Actors)) {
        actors->ResetActor(actors->ModelOf(*actor));
    }
}

} // namespace tarnwick::vyk
