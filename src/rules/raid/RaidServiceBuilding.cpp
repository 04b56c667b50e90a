/*
 * Fills a RaidDataContext with a raid, either by generating towers one after another under rules
 * from random settings, or by turning scripted data into entities and then giving them models.
 * Both ways read their settings through the context's area type and put the raid into the context
 * before they go through its towers. The random way leaves the building of a tower to
 * TowerService, while the scripted way walks down from tower to actor itself.
 */
#include "rules/raid/RaidService.h"

#include "core/DynamicTypeName.h"
#include "rules/actor/ActorService.h"
#include "rules/context/RaidDataContext.h"
#include "rules/generation/ActorGenerationStrategies.h"
#include "rules/generation/Draws.h"
#include "rules/generation/GenerationLog.h"
#include "rules/generation/HeroGenerationSettings.h"
#include "rules/generation/HeroHPStrategies.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/generation/RoomGenerationStrategies.h"
#include "rules/generation/SettingsAs.h"
#include "rules/generation/TowerGenerationRule.h"
#include "rules/generation/TowerGenerationStrategies.h"
#include "rules/room/RoomService.h"
#include "rules/section/SectionService.h"
#include "rules/tower/TowerService.h"
#include "rules/worldmap/WorldMapAreaType.h"

namespace tarnwick::vyk {

namespace {

template <class Kind> Kind& RaidSettingsAs(const RaidDataContext& raidDataContext) {
    return SettingsAs<Kind>(SettingsOf(raidDataContext.RaidWorldMapAreaType).RaidGenerationSettings);
}

template <class Strategy> std::string NameOf(const Strategy* strategy) {
    // For a polymorphic strategy, typeid on a reference gives the class of the object itself. On
    // the pointer it would give only the declared pointer type.
    const Strategy& present = core::Require(strategy);
    return core::DynamicTypeName(typeid(present));
}

void LogRule(const GenerationLog& log, int towerIndex, const TowerGenerationRule& rule) {
    // Leaves before any strategy name is worked out, as the arguments of a log call are built even
    // if nothing is shown.
    if (!log.IsShown) {
        return;
    }
    log("--------------------Generating tower {} with rule {}...--------------------", towerIndex, rule.Name);
    log("TowerGenerationStrategy = {}", NameOf(rule.TowerGenerationStrategy));
    log("RoomGenerationStrategy = {}", NameOf(rule.RoomGenerationStrategy));
    log("HeroHPStrategy = {}", NameOf(rule.HeroHPStrategy));
    log("ActorGenerationStrategy = {}", NameOf(rule.ActorGenerationStrategy));
}

} // namespace

core::Handle<RaidModel> RaidService::GenerateRaid(RaidDataContext& raidDataContext) {
    const GenerationLog log;
    // A reference to the area type's own settings, not a copy, so Init and the taking of rules act
    // on the shared object.
    auto& settings = RaidSettingsAs<RandomRaidGenerationSettings>(raidDataContext);
    settings.Init();
    const int towerCount = DrawInclusive(settings.MinTowersPerRaid, settings.MaxTowersPerRaid);
    log("Towers Count = {}", towerCount);

    // GenerateTower gets this context, so the raid is already in it, holding the towers finished
    // so far: while tower 2 is generated, it lists towers 0 and 1.
    raidDataContext.Raid = Create();
    const auto towers = Locator->Get<TowerService>();
    for (int towerIndex = 0; towerIndex < towerCount; ++towerIndex) {
        const TowerGenerationRule& rule = settings.GetNextTowerGenerationRule();
        LogRule(log, towerIndex, rule);
        const auto tower = towers->GenerateTower(towerIndex, rule, raidDataContext);
        raidDataContext.Raid->Entity->Towers.push_back(tower->Entity);
    }
    return raidDataContext.Raid;
}

core::Handle<RaidModel> RaidService::LoadPredefinedRaid(const PredefinedRaidData& raidData,
                                                        RaidDataContext& raidDataContext) {
    const auto raid = ModelFactory->EntityFactory->ToEntity(raidData);
    raidDataContext.Raid = Create(raid);

    const auto& hero =
        core::Require(RaidSettingsAs<PredefinedRaidGenerationSettings>(raidDataContext).HeroGenerationSettings);
    for (int towerIndex = 0; towerIndex < std::ssize(raid->Towers); ++towerIndex) {
        Tower& tower = raid->TowerAt(towerIndex);
        // The index comes from the tower's place in the list, and the same number picks the hero's
        // HP for it.
        tower.TowerIndex = towerIndex;
        tower.GeneratedHeroHP = hero.HPForTower(towerIndex);
        CreateModelsOf(tower);
    }
    return raidDataContext.Raid;
}

// Works from the outside in, so a tower, section or room has its model before the things inside it
// get theirs.
void RaidService::CreateModelsOf(Tower& tower) {
    Locator->Get<TowerService>()->Create(&tower);
    for (const auto& section : tower.Sections) {
        Locator->Get<SectionService>()->Create(section);
        for (const auto& room : section->Rooms) {
            Locator->Get<RoomService>()->Create(room);
            for (const auto& actor : room->Actors) {
                Locator->Get<ActorService>()->Create(actor);
            }
        }
    }
}

} // namespace tarnwick::vyk
