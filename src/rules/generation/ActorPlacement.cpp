/*
 * Decides whether an actor of a given type may come next in the current room.
 * IsActorTypeValidForRoom tests the limits from the type's settings first, then the rule of its
 * archetype: blockers depend on the rooms and the path around them, guards on an empty room, and
 * artifacts on whether they would end the tower. The answer rests on the counts, the rooms and the
 * path that the context holds at the time of the call, so these must be up to date.
 */
#include "rules/generation/ActorPlacement.h"

#include "rules/actor/Actor.h"
#include "rules/actor/HpOperations.h"
#include "rules/generation/ActorGenerationSettings.h"
#include "rules/generation/TowerGenerationContext.h"
#include "rules/room/Room.h"
#include "rules/section/Section.h"
#include "rules/tower/Tower.h"

#include <algorithm>

namespace tarnwick::vyk {

namespace {

bool MaxActorsOfTypeReached(const ActorType& type, int maxLimit, const ActorTypeCounts& generated) {
    // A limit of 0 skips the lookup and never counts as reached. With a limit of 2, a type
    // generated once may come again, and one generated twice may not.
    const int* count = maxLimit == 0 ? nullptr : generated.Find(type);
    return count != nullptr && *count >= maxLimit;
}

bool HeroHPRequirementsFailed(const ActorTypeGenerationSettings& limits, const TowerGenerationContext& context) {
    const int hp = context.Hero.HP;
    const bool failed =
        (limits.MinHeroHP != 0 && hp < limits.MinHeroHP) || (limits.MaxHeroHP != 0 && hp > limits.MaxHeroHP);
    context.Log("HeroHPRequirementsFailed = {}, hero HP range for actor=[{},{}], hero HP={}", failed, limits.MinHeroHP,
                limits.MaxHeroHP, hp);
    return failed;
}

bool PrecedingActorsRequirementsFailed(int count, int min, int max, const GenerationLog& log) {
    log("CheckPrecedingActorsRequirements: count={} in range [{}, {}]", count, min, max);
    const bool mustComeFirst = min == -1 && max == -1;
    // Both bounds are inclusive, and each applies only when positive: with a minimum of 2 and a
    // maximum of 0, a count of 1 fails and any higher count passes. The pair of -1 and -1 accepts
    // only a count of 0, whereas a single -1 sets no limit.
    return (min > 0 && count < min) || (max > 0 && count > max) || (mustComeFirst && count != 0);
}

bool BreaksLimits(const ActorType& type, const ActorTypeGenerationSettings& limits,
                  const TowerGenerationContext& context) {
    const GenerationLog& log = context.Log;
    const int actorsInTower = static_cast<int>(context.Actors.size());
    // Stops at the first limit that is broken, so the log shows that reason and none of the later
    // ones.
    return log.Answer("MaxActorsOfTypePerRoomReached",
                      MaxActorsOfTypeReached(type, limits.MaxActorsPerRoom, context.ActorTypesGeneratedInRoom)) ||
           log.Answer("MaxActorsOfTypePerTowerReached",
                      MaxActorsOfTypeReached(type, limits.MaxActorsPerTower, context.ActorTypesGeneratedInTower)) ||
           HeroHPRequirementsFailed(limits, context) ||
           log.Answer("PrecedingActorsPerRoomRequirementsFailed",
                      PrecedingActorsRequirementsFailed(context.ActorsInRoom(), limits.MinPrecedingActorsPerRoom,
                                                        limits.MaxPrecedingActorsPerRoom, log)) ||
           log.Answer("PrecedingActorsPerTowerRequirementsFailed",
                      PrecedingActorsRequirementsFailed(actorsInTower, limits.MinPrecedingActorsPerTower,
                                                        limits.MaxPrecedingActorsPerTower, log));
}

/// Both rows are included.
bool HasActorsBetweenRooms(const Tower& tower, int startRow, int endRow, int column) {
    for (int row = startRow; row <= endRow; ++row) {
        if (!tower.SectionAt(row).RoomAt(column).Actors.empty()) {
            return true;
        }
    }
    return false;
}

/// A blocker needs a floor on either side, and should not stand across a move that the path has made already.
bool IsBlockingActorTypeValidForRoom(const TowerGenerationContext& context) {
    const Tower& tower = *context.Tower;
    const Room& room = *context.Room;
    const int top = tower.Height - 1;
    // Rows count from 0, so a tower of fewer than three floors has no place for a blocker.
    if (room.Row == 0 || room.Row == top) {
        context.Log("Blocking Actor Type is at top or bottom floor");
        return false;
    }
    // Both ranges include the room's own row, so a room that already holds an actor is refused
    // too. For row 2 of five, actors in rows 0 and 4 of the same column rule the blocker out,
    // while actors in row 4 alone do not.
    if (HasActorsBetweenRooms(tower, 0, room.Row, room.Column) &&
        HasActorsBetweenRooms(tower, room.Row, top, room.Column)) {
        context.Log("Blocking Actor Type between occupied rooms in a column");
        return false;
    }

    const auto& path = tower.TowerPath;
    // A move needs two rooms, so a shorter path has nothing to stand across.
    if (path.size() < 2) {
        return true;
    }
    // The result of minmax refers to its arguments, here the Row fields of the path's rooms;
    // temporaries in their place would not outlive this statement.
    const auto [low, high] = std::minmax(path.back()->Row, path[path.size() - 2]->Row);
    // Compares rows only, whatever the columns, and leaves out both ends: after a move between
    // rows 1 and 4, rows 2 and 3 are refused.
    return !context.Log.Answer("Blocking Actor Type is between 2 previous rooms", low < room.Row && room.Row < high);
}

} // namespace

bool IsActorTypeValidForRoom(const ActorType& type, const ActorTypeGenerationSettings& limits,
                             const TowerGenerationContext& context) {
    if (BreaksLimits(type, limits, context)) {
        return false;
    }
    if (type.Archetype == ActorArchetype::BLOCKING) {
        return context.Log.Answer("isBlockingActorTypeValidForRoom", IsBlockingActorTypeValidForRoom(context));
    }
    if (type.Archetype == ActorArchetype::ROOM_GUARD) {
        // A guard has to be the first actor of its room.
        return context.Log.Answer("isRoomGuardActorTypeValidForRoom", context.ActorsInRoom() == 0);
    }
    // The operation is examined only for an artifact in the last place. Artifacts with another
    // kind of operation may end the tower.
    if (type.Archetype == ActorArchetype::ARTIFACT && context.IsAtLastActorOfTower() &&
        core::Require(type.Operation).Is<SimpleAddOperation>()) {
        context.Log("SimpleAdd artifact cannot be the last in tower");
        return false;
    }
    return true;
}

} // namespace tarnwick::vyk
