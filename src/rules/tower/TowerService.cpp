/*
 * Generates towers for a raid, judges when one is completed and puts one back for another try.
 * Generation goes from an empty frame of rooms, through the hero's starting HP, to the rule's
 * strategy; a TowerGenerationContext carries the rule, the available rooms and the log through
 * these steps. The state of single sections is left to SectionService.
 */
#include "rules/tower/TowerService.h"

#include "rules/actor/HeroService.h"
#include "rules/context/RaidDataContext.h"
#include "rules/generation/Draws.h"
#include "rules/generation/TowerGenerationContext.h"
#include "rules/generation/TowerGenerationStrategies.h"
#include "rules/generation/TowerShape.h"
#include "rules/raid/RaidModel.h"
#include "rules/room/RoomService.h"
#include "rules/section/SectionService.h"

namespace tarnwick::vyk {

namespace {

/// Height first; the second tower's width is certain, and drawn for no other.
void DrawSize(Tower& tower, const TowerGenerationSettings& settings, bool isSecondTower) {
    const auto draw = [](DrawBounds bounds) {
        return DrawInclusive(static_cast<int>(bounds.min), static_cast<int>(bounds.max));
    };
    tower.Height = draw(HeightBounds(settings, isSecondTower));
    tower.Width = isSecondTower ? settings.MaxWidth : draw(WidthBounds(settings, isSecondTower));
}

// Ties the rooms and the section to each other and lists each room in the context's
// AvailableRooms. The models must come in column order, since a room's index in Rooms is its
// column.
void AddRooms(Section& section, const std::vector<core::Handle<RoomModel>>& rooms, TowerGenerationContext& context) {
    section.Rooms.reserve(rooms.size());
    for (const auto& model : rooms) {
        Room& room = *model->Entity;
        room.Section = &section;
        context.AvailableRooms.push_back(&room);
        section.Rooms.emplace_back(&room);
        context.Log("added room to section {}, column {}", room.Row, room.Column);
    }
}

} // namespace

core::Handle<TowerModel> TowerService::GenerateTower(int towerIndex, const TowerGenerationRule& rule,
                                                     RaidDataContext& raidDataContext) {
    TowerGenerationContext context(rule, *raidDataContext.Hero->Entity);
    context.Init();

    auto tower = GenerateEmptyTower(towerIndex, context, raidDataContext);
    Locator->Get<HeroService>()->AssignStartingHeroHPForTower(*raidDataContext.Hero, *tower, context);
    // The strategy gets no tower as an argument, so the context has to hold it before the call.
    context.Tower = tower->Entity;
    core::Require(rule.TowerGenerationStrategy).GenerateTower(context, *Locator);
    return tower;
}

core::Handle<TowerModel> TowerService::GenerateEmptyTower(int towerIndex, TowerGenerationContext& context,
                                                          RaidDataContext& raidDataContext) {
    const auto& settings = core::Require(context.Rule.TowerGenerationSettings);
    auto model = Create();
    Tower& tower = *model->Entity;
    tower.TowerIndex = towerIndex;
    tower.Strategy = context.Rule.TowerGenerationStrategy;
    // A raid that already holds one tower is getting its second, so the new tower must not be in
    // the raid's list yet.
    DrawSize(tower, settings, raidDataContext.Raid->Entity->Towers.size() == 1);
    context.Log("tower width={}, tower height = {}", tower.Width, tower.Height);

    const RoomGrid rooms = Locator->Get<RoomService>()->Create(tower.Height, tower.Width);
    const auto sections = Locator->Get<SectionService>();
    // Sections are added from row 0 up, which makes Row equal to the index that SectionAt uses.
    for (int row = 0; row < tower.Height; ++row) {
        context.Log("adding section {} to the tower", row);
        const auto section = sections->Create();
        section->IsCollapsable = settings.IsCollapsable;
        section->Entity->Row = row;
        section->Entity->Tower = &tower;
        tower.Sections.push_back(section->Entity);
        AddRooms(*section->Entity, rooms[row], context);
    }
    return model;
}

bool TowerService::CalculateTowerIsCompleted(TowerModel& tower) {
    // Completion sticks: once set, it is returned as true even if the strategy later says
    // otherwise, until ResetTower clears it.
    if (core::Require(tower.Entity->Strategy).IsTowerCompleted(*tower.Entity, *Locator)) {
        tower.IsCompleted = true;
    }
    return tower.IsCompleted;
}

void TowerService::ResetTower(core::Handle<TowerModel> tower) {
    tower->IsCompleted = false;
    const auto service = Locator->Get<SectionService>();
    const auto sections = tower->Entity->Sections;
    // All collapses are undone, from the top row down, before any ring is turned back.
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        service->ReturnSectionToOrigin(service->ModelOf(**section));
    }
    // ResetSection can turn back only the hero's section unless he is defeated, so a reset of the
    // whole tower relies on his defeat.
    for (const auto& section : sections) {
        service->ResetSection(service->ModelOf(*section));
    }
}

} // namespace tarnwick::vyk
