/*
 * Carries out what the player does on the world map. An action checks its price, changes the
 * area's entity, raises the matching signal on the area's model so that views can follow, and
 * saves the game last, so that the save comes after every change. Moving the hero changes just the
 * current area in the context and does not save. Costs and incomes are derived from the settings
 * of the area's type and its upgrade level. Farming starts a timer, whose end makes the area ready
 * again, and Create schedules the timer that an entity brings with it.
 */
#include "rules/worldmap/WorldMapAreaService.h"

#include "framework/log/Log.h"
#include "framework/timedevent/TimedEventService.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/context/WorldMapPlayerInputContext.h"
#include "rules/item/GameItemService.h"
#include "rules/item/ItemAmount.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/player/TutorialService.h"
#include "rules/save/GameContextService.h"

namespace tarnwick::vyk {

using code::Log;

namespace {

constexpr float EXTRA_FARM_GOLD_FACTOR = 2.0F;

// Throws where the area's type or its settings are absent, as SettingsOf does.
const WorldMapAreaTypeSettings& Settings(const WorldMapAreaModel& area) {
    return SettingsOf(area.Entity->AreaType);
}

/// A table holds the amounts of level 0, and each further level adds them once more.
ItemCollection AmountsAtLevel(const ItemTable& table, double level) {
    auto items = GameItemService::ArrayToDictionary(table);
    for (auto& [item, amount] : items) {
        // An amount of 10 stays 10 at level 0 and becomes 30 at level 2. The level is a double, so
        // the product is computed in floating point and then turned back into an item amount.
        amount = ToItemAmount(amount * (level + 1));
    }
    return items;
}

// Ends the wait for income, both when the timer runs out and right after a conquest. The entity is
// updated before the signal, so a listener that asks IsAreaReadyToFarm already sees the new state.
void OnAreaReadyToFarm(WorldMapAreaModel& area) {
    area.Entity->IsFarmed = false;
    area.Entity->ReadyToFarmTimer = nullptr;
    area.ReadyToFarm();
}

void OnAreaFarmTimerChange(WorldMapAreaModel& area) {
    // The timer is null once the area is ready, and then there is no time left to report.
    if (const auto& timer = area.Entity->ReadyToFarmTimer) {
        area.FarmTimerChange(timer->TimeLeft);
    }
}

} // namespace

core::Handle<WorldMapAreaModel> WorldMapAreaService::Create(core::Handle<WorldMapArea> entity) {
    auto area = BaseModelService::Create(entity);
    ScheduleFarmTimer(*area);
    return area;
}

core::Handle<WorldMapAreaModel> WorldMapAreaService::Clone(const WorldMapArea& area) {
    return Create(ModelFactory->EntityFactory->Clone(area).get());
}

// Takes the entity, not the model: the timer is found through its handle and the model through the
// entity's id.
void WorldMapAreaService::Remove(const WorldMapArea& area) {
    Locator->Get<code::TimedEventService>()->CancelEvent(area.ReadyToFarmTimer);
    ModelFactory->Remove(area.Id);
}

void WorldMapAreaService::MoveHeroToArea(WorldMapAreaModel& area) {
    // A reference to the context's own handle, so the assignment below changes the current area
    // for the whole game. It is dereferenced without a check, so a current area must be set before
    // the hero can move.
    auto& currentArea = Locator->Get<GameContext>()->WorldMapContext->CurrentArea;
    if (currentArea.Get() == &area || !IsAreaValidToMoveIn(area)) {
        return;
    }
    // Raised while the context still names the old area; HeroEnters follows once it names the new
    // one.
    currentArea->HeroLeft();
    currentArea = &area;
    area.HeroEnters();
}

void WorldMapAreaService::ExploreArea(WorldMapAreaModel& area) {
    if (!Locator->Get<PlayerProfileService>()->HasResourcesToExploreArea(area)) {
        Log::log("", "Not enough resource to explore");
        return;
    }
    const auto& input = Locator->Get<GameContext>()->WorldMapUserInputContext;
    input->AreaHideInfo();
    input->AreaExplore(&area);

    // Set before the signals, so that listeners to Explore find the area explored.
    area.Entity->State = WorldMapAreaState::EXPLORED;
    const auto reward = GameItemService::ArrayToDictionary(Settings(area).ExplorationReward);
    Trade(CalculateAreaExplorationCost(area), reward);
    area.Explore();
    // Neighbours that are already visible, explored or conquered stay as they are, because
    // RevealArea acts on hidden ones alone.
    for (const auto& neighbour : GetAreasFromContextByTypes(Settings(area).AdjacentAreas)) {
        RevealArea(*neighbour);
    }
    ShowReward(I18N_WORLDMAP_AREA_EXPLORE_REWARD_TITLE_KEY, reward);
    Locator->Get<GameContextService>()->SaveGameContext();
}

void WorldMapAreaService::ConquerArea(WorldMapAreaModel& area) {
    if (!Locator->Get<PlayerProfileService>()->HasResourcesToConquerArea(area)) {
        Log::log("", "Not enough resource to conquer");
        return;
    }
    // A type without a conquest price cannot be conquered. The price check above comes first, so a
    // player who fails both sees just its message in the log.
    if (!IsAreaConquerable(area)) {
        Log::log("", "Area is not conquerable!");
        return;
    }
    const auto& input = Locator->Get<GameContext>()->WorldMapUserInputContext;
    input->AreaHideInfo();
    input->AreaConquer(&area);

    area.Entity->State = WorldMapAreaState::CONQUERED;
    const auto reward = GameItemService::ArrayToDictionary(Settings(area).ConquerReward);
    Trade(CalculateAreaConquerCost(area), reward);
    area.Conquer();
    // A fresh conquest can be farmed at once, without waiting for a first delay. The signal is
    // raised even if the area yields nothing.
    OnAreaReadyToFarm(area);
    ShowReward(I18N_WORLDMAP_AREA_CONQUER_REWARD_TITLE_KEY, reward);
    Locator->Get<GameContextService>()->SaveGameContext();
}

void WorldMapAreaService::UpgradeArea(WorldMapAreaModel& area) {
    const auto profile = Locator->Get<PlayerProfileService>();
    if (!profile->HasResourcesToUpgradeArea(area)) {
        Log::log("", "Not enough resource to upgrade");
        return;
    }
    const auto& input = Locator->Get<GameContext>()->WorldMapUserInputContext;
    // The info closes even when the area is at its highest level and nothing else happens.
    input->AreaHideInfo();
    if (IsAreaReachedMaxLevel(area)) {
        return;
    }
    input->AreaUpgrade(&area);

    // The cost depends on the current level, so it is withdrawn before the level rises. Going from
    // level 1 to 2 costs twice the table's amounts.
    profile->WithdrawResources(CalculateAreaUpgradeCost(area));
    ++area.Entity->UpgradeLevel;
    area.Upgrade();
    Locator->Get<GameContextService>()->SaveGameContext();
}

void WorldMapAreaService::FarmArea(WorldMapAreaModel& area) {
    FarmAreaLoot(area, CalculateAreaFarmLoot(area));
}

void WorldMapAreaService::ExtraFarmArea(WorldMapAreaModel& area) {
    auto loot = CalculateAreaFarmLoot(area);
    // Changes the local loot, so the deposit and the Farmed signal both carry the raised gold.
    Locator->Get<GameItemService>()->ModifyGoldInCollection(loot, EXTRA_FARM_GOLD_FACTOR);
    FarmAreaLoot(area, loot);
}

void WorldMapAreaService::CalculateAreaStateFromAdjacentAreas(WorldMapArea& area) {
    for (const auto& neighbour : GetAreasFromContextByTypes(SettingsOf(area.AreaType).AdjacentAreas)) {
        // VISIBLE is not enough: a neighbour must be EXPLORED or CONQUERED. One such neighbour
        // settles it, so the search stops there.
        if (neighbour->State > WorldMapAreaState::VISIBLE) {
            RevealArea(area);
            return;
        }
    }
}

std::vector<core::Handle<WorldMapArea>>
WorldMapAreaService::GetAreasFromContextByTypes(const std::vector<const WorldMapAreaType*>& areaTypes) const {
    // A copy of the list, so erasing from it leaves the map's own areas in place. The handles
    // still point to the same entities, the result keeps map order, and a type that has no area on
    // the map adds nothing.
    auto areas = Locator->Get<GameContext>()->WorldMapContext->WorldMap->Entity->Areas;
    std::erase_if(areas, [&](const auto& area) { return std::ranges::count(areaTypes, area->AreaType) == 0; });
    return areas;
}

void WorldMapAreaService::UpdateAreaSeed(WorldMapArea& area) {
    // With a MaxSeed of 3 the seed goes 0, 1, 2, 3 and then stays at 3, which IsAreaReachedMaxSeed
    // reports.
    if (area.Seed < SettingsOf(area.AreaType).MaxSeed) {
        ++area.Seed;
        Log::log("", "Updating area {} with the next seed = {}", area.Id, area.Seed);
    }
}

ItemCollection WorldMapAreaService::CalculateAreaExplorationCost(const WorldMapAreaModel& area) {
    return GameItemService::ArrayToDictionary(Settings(area).ExplorationCost);
}

ItemCollection WorldMapAreaService::CalculateAreaConquerCost(const WorldMapAreaModel& area) {
    return GameItemService::ArrayToDictionary(Settings(area).ConquerCost);
}

ItemCollection WorldMapAreaService::CalculateAreaUpgradeCost(const WorldMapAreaModel& area) {
    return AmountsAtLevel(Settings(area).UpgradeCost, area.Entity->UpgradeLevel);
}

ItemCollection WorldMapAreaService::CalculateAreaFarmLoot(const WorldMapAreaModel& area) {
    return AmountsAtLevel(Settings(area).FarmLoot, area.Entity->UpgradeLevel);
}

ItemCollection WorldMapAreaService::CalculateAreaFarmLootForNextLevel(const WorldMapAreaModel& area) {
    // An area at level 1 gives three times the table's amounts here, against twice in
    // CalculateAreaFarmLoot. The highest level is not considered.
    return AmountsAtLevel(Settings(area).FarmLoot, area.Entity->UpgradeLevel + 1.0);
}

core::TimeSpan WorldMapAreaService::CalculateAreaFarmDelay(const WorldMapAreaModel& area) {
    return Settings(area).FarmDelay.ToTimeSpan();
}

bool WorldMapAreaService::IsAreaValidToMoveIn(const WorldMapAreaModel& area) {
    // Relies on the order of the states: EXPLORED and CONQUERED pass, HIDDEN and VISIBLE do not.
    return area.Entity->State > WorldMapAreaState::VISIBLE;
}

bool WorldMapAreaService::IsAreaExplorable(const WorldMapAreaModel& area) {
    // An empty price table means that the action does not exist for this type, not that it is
    // free. The conquest and upgrade checks read their tables the same way.
    return !Settings(area).ExplorationCost.empty();
}

bool WorldMapAreaService::IsAreaConquerable(const WorldMapAreaModel& area) {
    return !Settings(area).ConquerCost.empty();
}

bool WorldMapAreaService::IsAreaUpgradable(const WorldMapAreaModel& area) {
    return !Settings(area).UpgradeCost.empty();
}

bool WorldMapAreaService::IsAreaReachedMaxLevel(const WorldMapAreaModel& area) {
    return area.Entity->UpgradeLevel >= Settings(area).MaxUpgradeLevel;
}

bool WorldMapAreaService::IsAreaPossibleToFarm(const WorldMapAreaModel& area) {
    return area.Entity->State == WorldMapAreaState::CONQUERED && !Settings(area).FarmLoot.empty();
}

bool WorldMapAreaService::IsAreaReadyToFarm(const WorldMapAreaModel& area) {
    return IsAreaPossibleToFarm(area) && !area.Entity->IsFarmed;
}

bool WorldMapAreaService::IsAreaReachedMaxSeed(const WorldMapArea& area) {
    return area.Seed == SettingsOf(area.AreaType).MaxSeed;
}

bool WorldMapAreaService::IsAreaTutorial(const WorldMapArea& area) {
    return SettingsOf(area.AreaType).IsTutorialArea;
}

bool WorldMapAreaService::IsAreaEligibleForFirstRaidVictoryReward(const WorldMapArea& area) const {
    // The tutorial area goes by the tutorial's progress and not by its seed; any other area
    // qualifies while its seed is still 0.
    return IsAreaTutorial(area) ? !Locator->Get<TutorialService>()->IsRaidTutorialPassed() : area.Seed == 0;
}

bool WorldMapAreaService::IsAreaEligibleForRaidExtraLootFromHeroType(const WorldMapArea& area) const {
    // Extra loot ends when the tutorial is passed or, elsewhere, when the seed reaches its
    // maximum.
    return !(IsAreaTutorial(area) ? Locator->Get<TutorialService>()->IsRaidTutorialPassed()
                                  : IsAreaReachedMaxSeed(area));
}

// Works on the entity and finds its model by id to raise the signal, so the model must already
// have been created. A second call does nothing, as the area is no longer hidden.
void WorldMapAreaService::RevealArea(WorldMapArea& area) {
    if (area.State == WorldMapAreaState::HIDDEN) {
        area.State = WorldMapAreaState::VISIBLE;
        GetModelById(area.Id)->Reveal();
    }
}

void WorldMapAreaService::FarmAreaLoot(WorldMapAreaModel& area, const ItemCollection& loot) {
    Locator->Get<PlayerProfileService>()->DepositResources(loot);
    area.Entity->IsFarmed = true;
    const auto delay = CalculateAreaFarmDelay(area);
    // The delay travels with the signal because the new timer is not yet stored on the entity at
    // this point.
    area.Farmed(loot, delay);

    const auto timers = Locator->Get<code::TimedEventService>();
    // The old timer must be cancelled while the entity still holds its handle, which the next line
    // replaces.
    timers->CancelEvent(area.Entity->ReadyToFarmTimer);
    area.Entity->ReadyToFarmTimer = timers->Create(delay, core::TimeSpan());
    ScheduleFarmTimer(area);
    Locator->Get<GameContextService>()->SaveGameContext();
}

void WorldMapAreaService::ScheduleFarmTimer(WorldMapAreaModel& area) {
    // The first callback reports the time left and the last one makes the area ready. Both read
    // the timer from the entity when they run, not from a captured copy.
    Locator->Get<code::TimedEventService>()->ScheduleEvent(
        area.Entity->ReadyToFarmTimer, core::Guard(&area, [&area] { OnAreaFarmTimerChange(area); }), nullptr,
        core::Guard(&area, [&area] { OnAreaReadyToFarm(area); }));
}

// Callers check that the player can pay before they come here; the reward is deposited after the
// withdrawal, so it cannot help to cover the cost.
void WorldMapAreaService::Trade(const ItemCollection& cost, const ItemCollection& reward) {
    const auto profile = Locator->Get<PlayerProfileService>();
    profile->WithdrawResources(cost);
    profile->DepositResources(reward);
}

void WorldMapAreaService::ShowReward(const std::string& titleKey, const ItemCollection& reward) {
    const std::string title = Locator->Get<code::II18nService>()->Text(titleKey);
    Locator->Get<GameContext>()->GlobalUIContext.ShowRewardPopup(title, reward);
}

} // namespace tarnwick::vyk
