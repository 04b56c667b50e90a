/*
 * Takes a raid from start to end by setting the contexts in GameContext and calling on other
 * services for energy, loot and saving. StartRaid installs the raid's context; after a win,
 * CompleteRaid pays the loot and advances the area. StopCurrentRaid then ends the raid but keeps
 * what the next one is made from, while QuitCurrentRaid drops that as well. Completing or failing
 * a raid reads the generation context, so it has to come before quitting.
 */
#include "rules/raid/RaidService.h"

#include "framework/log/Log.h"
#include "framework/math/GameMath.h"
#include "rules/actor/ActorService.h"
#include "rules/actor/HeroService.h"
#include "rules/context/GameContext.h"
#include "rules/context/RaidDataContext.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/context/RaidPlayerInputContext.h"
#include "rules/player/EnergyManagementService.h"
#include "rules/player/TutorialService.h"
#include "rules/raid/LootService.h"
#include "rules/room/RoomModel.h"
#include "rules/save/GameContextService.h"
#include "rules/tower/TowerService.h"
#include "rules/worldmap/WorldMapAreaService.h"

namespace tarnwick::vyk {

void RaidService::InitRaid(std::shared_ptr<RaidDataContext> raidDataContext) {
    RaidDataContext& raid = core::Require(raidDataContext.get());
    // Progress and loot are reset before the context is published below, so those who learn of it
    // there find a fresh raid.
    raid.ActiveColumn = 0;
    raid.ActiveTower = 0;
    raid.Loot.Clear();
    raid.CurrentTowerLoot.Clear();

    const auto game = Locator->Get<GameContext>();
    game->RaidContext.SetValue(std::move(raidDataContext));
    game->RaidUserInputContext.SetValue(std::make_shared<RaidPlayerInputContext>());
}

void RaidService::StartRaid(std::shared_ptr<RaidDataContext> raidDataContext) {
    // Passed as a copy and not moved, because the next line still reads the context.
    InitRaid(raidDataContext);
    Locator->Get<EnergyManagementService>()->StartRaid(raidDataContext->RaidWorldMapAreaType);
    Locator->Get<GameContextService>()->SaveGameContext();
}

void RaidService::CompleteRaid() {
    Locator->Get<LootService>()->AcceptCurrentRaidLoot();
    const auto area = CurrentRaidGeneration(*Locator)->RaidWorldMapArea;
    Locator->Get<EnergyManagementService>()->CompleteRaid(area->AreaType);
    WorldMapAreaService::UpdateAreaSeed(*area);
    // Saved last, so that one save covers the loot, the energy and the new seed.
    Locator->Get<GameContextService>()->SaveGameContext();
}

void RaidService::CompleteTutorialRaid(bool clearLoot) {
    // With `clearLoot` the raid pays nothing and saves nothing. Either way, neither the energy
    // service nor the area's seed is touched, unlike in CompleteRaid.
    if (clearLoot) {
        Locator->Get<LootService>()->ClearCurrentRaidLoot();
        return;
    }
    Locator->Get<LootService>()->AcceptCurrentRaidLoot();
    Locator->Get<GameContextService>()->SaveGameContext();
}

void RaidService::GetExtraLoot() {
    Locator->Get<LootService>()->AcceptExtraRaidLoot();
}

void RaidService::FailRaid() {
    Locator->Get<EnergyManagementService>()->FailRaid(CurrentRaidGeneration(*Locator)->RaidWorldMapArea->AreaType);
}

void RaidService::StopCurrentRaid() {
    ClearRaidContexts(false);
}

void RaidService::QuitCurrentRaid() {
    ClearRaidContexts(true);
    Locator->Get<GameContextService>()->SaveGameContext();
}

void RaidService::OnApplicationQuit() {
    ClearRaidContexts(true);
}

void RaidService::ClearRaidContexts(bool clearRaidGenerationContext) {
    const auto game = Locator->Get<GameContext>();
    game->RaidContext.SetValue(nullptr);
    game->RaidUserInputContext.SetValue(nullptr);
    // When it is kept, InitNextRaidSeed can still set the seed for another raid in the same area.
    if (clearRaidGenerationContext) {
        game->RaidGenerationContext = nullptr;
    }
}

void RaidService::InitNextRaidSeed() {
    if (Locator->Get<TutorialService>()->IsCurrentRaidInTutorialArea()) {
        code::Log::log("", "No seed initialization required for tutorial area!");
        return;
    }
    const auto next = CurrentRaidGeneration(*Locator);
    const WorldMapArea& area = *next->RaidWorldMapArea;
    // Below the maximum, the area's own seed is used, so the same seed comes up again until
    // CompleteRaid advances it. At the maximum a random one is drawn for this raid, and the area's
    // seed stays as it is.
    if (WorldMapAreaService::IsAreaReachedMaxSeed(area)) {
        next->Seed = code::GameMath::TrueRandomRange(0, SettingsOf(area.AreaType).MaxSeed);
        code::Log::log("", "Max Seed reached for area! Initializing the next raid with random seed = {}", next->Seed);
    } else {
        next->Seed = area.Seed;
        code::Log::log("", "Initializing the next raid with area seed = {}", next->Seed);
    }
}

// Besides answering, it sets the raid's flag once no tower is open. A raid without towers counts
// as completed.
bool RaidService::CalculateRaidIsCompleted(RaidModel& raid) {
    const auto towers = Locator->Get<TowerService>();
    for (const auto& tower : raid.Entity->Towers) {
        if (!towers->ModelOf(*tower)->IsCompleted) {
            return false;
        }
    }
    raid.IsCompleted = true;
    return true;
}

void RaidService::ResetActiveRaidTower() {
    const auto context = CurrentRaid(*Locator);
    context->Raid->TowerReset();

    const auto towers = Locator->Get<TowerService>();
    const auto tower = towers->ModelOf(context->Raid->Entity->TowerAt(context->ActiveTower));
    towers->ResetTower(tower);

    // Fetched before PlaceHeroOutside changes where the context has the hero, because the room is
    // told of his leaving only further down. It is empty when he stands in no room.
    const auto heroRoom = context->HeroRoom;
    context->PlaceHeroOutside();
    Locator->Get<HeroService>()->ResetHero(*context);
    // The index has not changed: the hero is sent back to the start of the same tower.
    context->Raid->HeroMoveToTower(tower, context->ActiveTower);
    if (heroRoom) {
        heroRoom->HeroLeaves();
    }
    Locator->Get<LootService>()->ResetActiveTowerLoot();
}

// Needs a running raid with a hero in it.
bool RaidService::IsCurrentHeroAlive() const {
    return Locator->Get<ActorService>()->IsActorAlive(*CurrentRaid(*Locator)->Hero->Entity);
}

} // namespace tarnwick::vyk
