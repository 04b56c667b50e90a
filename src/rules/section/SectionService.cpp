/*
 * Decides whether the hero may enter a section or a ring may turn, carries the move out and undoes
 * its effects on a reset. A drop is checked first, may then collapse the section that the hero
 * leaves, and goes to RoomService last. Both moves meet in the raid's ActiveColumn: a turn of the
 * hero's section updates it, and it picks the room that a drop aims at and those searched for
 * blockers. State changes before the signal that reports it, except in ReturnSectionToOrigin,
 * which has to send the old value.
 */
#include "rules/section/SectionService.h"

#include "rules/actor/HeroModel.h"
#include "rules/context/RaidDataContext.h"
#include "rules/player/TutorialService.h"
#include "rules/raid/RaidModel.h"
#include "rules/room/RoomService.h"
#include "rules/tower/TowerModel.h"

#include <algorithm>
#include <cstdlib>

namespace tarnwick::vyk {

namespace {

/// The hero always needs another section to drop into.
constexpr int MIN_STANDING_SECTIONS = 2;

} // namespace

void SectionService::DropHeroInSection(core::Handle<HeroModel> hero, core::Handle<SectionModel> section) {
    if (hero->Entity->ActorState == ActorState::DEFEATED || !IsSectionValidToMoveIn(section)) {
        return;
    }
    const auto raid = CurrentRaid(*Locator);
    const auto tutorial = Locator->Get<TutorialService>();
    if (tutorial->IsCurrentRaidInTutorialArea() && tutorial->CheckIfWrongEnemyAttacked(*raid->Hero, *section)) {
        return;
    }

    const auto room = RoomInActiveColumn(*section->Entity);
    // The collapse comes before the drop, as HeroSection is read here as the section he is
    // leaving.
    if (const auto left = raid->HeroSection; left && left->IsCompleted && IsSectionAbleToCollapse(*left)) {
        CollapseSection(left);
    }
    Locator->Get<RoomService>()->DropHeroInRoom(hero, room);
}

bool SectionService::IsSectionValidToMoveIn(core::Handle<SectionModel> section) {
    const auto raid = CurrentRaid(*Locator);
    if (section->Entity->Tower.Get() != &raid->Raid->Entity->TowerAt(raid->ActiveTower)) {
        return false;
    }
    // Before the hero is in a tower there is no section to start from, so neither guards nor
    // blockers are looked at.
    if (!raid->HeroTower) {
        return true;
    }
    // The order matters: a guard ends the test before the path is searched, and the hero's own
    // section must be excluded before IsBlockingEnemyBetweenSections, which needs two different
    // rows.
    return !IsSectionGuarded(*section->Entity) && section != raid->HeroSection &&
           !IsBlockingEnemyBetweenSections(*raid->HeroSection->Entity, *section->Entity);
}

core::Handle<RoomModel> SectionService::RoomInActiveColumn(const Section& section) const {
    return Locator->Get<RoomService>()->ModelOf(section.RoomAt(CurrentRaid(*Locator)->ActiveColumn));
}

bool SectionService::IsSectionGuarded(const Section& section) {
    const auto guard = Locator->Get<RoomService>()->GetRoomGuardActorInRoom(*RoomInActiveColumn(section));
    if (!guard) {
        return false;
    }
    guard->ShowBlock();
    return true;
}

bool SectionService::IsBlockingEnemyBetweenSections(const Section& from, const Section& to) {
    const auto tower = from.Tower;
    const int targetRow = to.Row;
    const int step = from.Row < targetRow ? 1 : -1;

    bool isBlocked = false;
    // From row 0 to row 4 with a blocker in row 2, row 1 is passed, the blocker shows its block,
    // then the rooms of rows 3 and 4 show theirs. With equal rows the loop would start past its
    // target and never meet it.
    for (int row = from.Row + step; row != targetRow; row += step) {
        const auto room = RoomInActiveColumn(tower->SectionAt(row));
        if (isBlocked) {
            room->ShowBlock();
        } else if (const auto blocker = Locator->Get<RoomService>()->GetBlockingActorInRoom(*room)) {
            blocker->ShowBlock();
            isBlocked = true;
        }
    }
    if (isBlocked) {
        RoomInActiveColumn(tower->SectionAt(targetRow))->ShowBlock();
    }
    return isBlocked;
}

bool SectionService::IsSectionAbleToCollapse(const SectionModel& section) const {
    const auto& sections = section.Entity->Tower->Sections;
    // This section is counted too: with three standing it may fall and leave two, with two it may
    // not.
    const auto standing =
        std::count_if(sections.begin(), sections.end(), [&](const auto& each) { return !ModelOf(*each)->IsCollapsed; });
    return section.IsCollapsable && standing > MIN_STANDING_SECTIONS;
}

void SectionService::CollapseSection(core::Handle<SectionModel> section) {
    section->IsCollapsed = true;
    section->Collapse();

    const auto tower = section->Entity->Tower;
    // Row numbers stay as they are; the sections above are only told to move, from the top down.
    for (int row = static_cast<int>(tower->Sections.size()) - 1; row > section->Entity->Row; --row) {
        ModelOf(tower->SectionAt(row))->MoveDown();
    }
}

void SectionService::RotateSection(core::Handle<SectionModel> section, int direction, bool turnCamera) {
    if (!IsSectionAbleToRotate(*section)) {
        return;
    }
    section->Entity->TurnRing(direction > 0);
    // TurnRing has just renumbered the rooms, so the active column is taken from the hero's room
    // to follow him.
    if (const auto raid = CurrentRaid(*Locator); section == raid->HeroSection) {
        raid->ActiveColumn = raid->HeroRoom->Entity->Column;
    }
    section->Turn(direction, turnCamera);
}

bool SectionService::IsSectionAbleToRotate(const SectionModel& section) const {
    if (section.Entity->Rooms.size() == 1) {
        return false;
    }
    const auto raid = CurrentRaid(*Locator);
    return &section == raid->HeroSection.Get() || raid->Hero->Entity->ActorState == ActorState::DEFEATED;
}

// Completion is only ever set here, and ResetSection clears it; a section without rooms counts as
// completed.
bool SectionService::CalculateSectionIsCompleted(SectionModel& section) {
    const auto rooms = Locator->Get<RoomService>();
    for (const auto& room : section.Entity->Rooms) {
        if (!rooms->ModelOf(*room)->IsCompleted) {
            return false;
        }
    }
    section.IsCompleted = true;
    return true;
}

void SectionService::ReturnSectionToOrigin(core::Handle<SectionModel> section) {
    section->ReturnToOrigin(section->IsCollapsed);
    section->IsCollapsed = false;
}

void SectionService::ResetSection(core::Handle<SectionModel> section) {
    section->IsCompleted = false;
    // With Turns at -2, two turns to the right bring it to -1 and then 0. RotateSection refuses
    // unless the hero is defeated or in this section, and the separate count ends the loop even
    // then.
    for (int turnsLeft = std::abs(section->Entity->Turns); turnsLeft > 0; --turnsLeft) {
        RotateSection(section, section->Entity->Turns <= 0 ? 1 : -1, false);
    }

    const auto rooms = Locator->Get<RoomService>();
    for (const auto& room : std::vector(section->Entity->Rooms)) {
        rooms->ResetRoom(rooms->ModelOf(*room));
    }
}

void SectionService::SwapSections(TowerModel& tower, int firstSectionIndex, int secondSectionIndex) {
    auto& sections = tower.Entity->Sections;
    if (sections.size() == 1) {
        return;
    }
    // Both are looked up before the swap; afterwards Row has to match the index again, as
    // SectionAt finds sections by index.
    Section& first = ElementAt(sections, firstSectionIndex);
    Section& second = ElementAt(sections, secondSectionIndex);
    std::swap(sections[firstSectionIndex], sections[secondSectionIndex]);
    first.Row = secondSectionIndex;
    second.Row = firstSectionIndex;
}

} // namespace tarnwick::vyk
