/*
 * Proves that a raid can be won by playing it tower by tower along each TowerPath. The moves and
 * fights are real: they change the hero's HP and the raid's state, so the context is used up by
 * the check. DropHeroInRoom records the hero's new room and section in the running raid, and the
 * next turn toward a room reads them from the context passed in, so both must be the same.
 */
#include "rules/raid/RaidService.h"

#include "rules/actor/HeroService.h"
#include "rules/context/RaidDataContext.h"
#include "rules/room/RoomService.h"
#include "rules/section/SectionService.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

namespace {

constexpr int MAX_TURNS = 5;

/// Looks before each turn, but not after the last one; false when the rooms were never in line.
bool TurnHeroToward(const Room& room, const RaidDataContext& raid, SectionService& sections) {
    // Five looks allow four useful turns: in a ring of five, a room four steps away is found by
    // the last look.
    for (int turns = 0; turns < MAX_TURNS; ++turns) {
        if (raid.HeroRoom->Entity->Column == room.Column) {
            return true;
        }
        sections.RotateSection(raid.HeroSection, 1, false);
    }
    return false;
}

[[noreturn]] void FailAt(const Room& room, int towerIndex, const char* reason) {
    throw core::Error(fmt::format("{}: tower index = {}, section row = {}, room column = {}", reason, towerIndex,
                                  room.Section->Row, room.Column));
}

} // namespace

void RaidService::CheckRaidPath(RaidDataContext& raidDataContext) {
    const auto sections = Locator->Get<SectionService>();
    const auto rooms = Locator->Get<RoomService>();
    const auto raid = raidDataContext.Raid->Entity;
    const auto hero = raidDataContext.Hero;

    for (int towerIndex = 0; towerIndex < std::ssize(raid->Towers); ++towerIndex) {
        Locator->Get<HeroService>()->UpdateHeroHPOnMovingToNextTower(hero, raidDataContext);
        const auto path = raid->TowerAt(towerIndex).TowerPath;
        for (std::size_t step = 0; step < path.size(); ++step) {
            const auto& room = path[step];
            // The first room of a tower is entered without a turn or a check, because the hero has
            // not yet stood in this tower.
            if (step > 0 && !TurnHeroToward(*room, raidDataContext, *sections)) {
                FailAt(*room, towerIndex, "Too much turns");
            }
            if (step > 0 && !sections->IsSectionValidToMoveIn(sections->ModelOf(*room->Section))) {
                FailAt(*room, towerIndex, "Hero cannot move into section");
            }
            rooms->DropHeroInRoom(hero, rooms->ModelOf(*room));
            if (hero->Entity->HP <= 0) {
                FailAt(*room, towerIndex, "Hero defeated in raid");
            }
        }
    }
}

} // namespace tarnwick::vyk
