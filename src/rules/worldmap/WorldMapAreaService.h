#pragma once

#include "framework/model/BaseModelService.h"
#include "rules/worldmap/WorldMapFactories.h"

namespace tarnwick::vyk {

/// The rules of the map's areas: moving, revealing, exploring, conquering, upgrading and farming. An action checks its
/// price but not the area's state, for the scene offers each only where it applies.
class WorldMapAreaService : public code::BaseModelService<WorldMapAreaModelFactory> {
public:
    static constexpr const char* I18N_WORLDMAP_AREA_EXPLORE_REWARD_TITLE_KEY = "worldmap.area.explore.reward.title";
    static constexpr const char* I18N_WORLDMAP_AREA_CONQUER_REWARD_TITLE_KEY = "worldmap.area.conquer.reward.title";

    using BaseModelService::BaseModelService;
    using BaseModelService::Create;

    /// Also schedules the area's farm timer.
    core::Handle<WorldMapAreaModel> Create(core::Handle<WorldMapArea> entity) override;
    core::Handle<WorldMapAreaModel> Clone(const WorldMapArea& area);

    /// Drops an area, and ends its farm timer.
    void Remove(const WorldMapArea& area);

    /// Does nothing for the current area, or for one that is not valid to move in.
    void MoveHeroToArea(WorldMapAreaModel& area);

    /// These three need the world-map scene to be running. They save, unless they refuse.
    void ExploreArea(WorldMapAreaModel& area);
    void ConquerArea(WorldMapAreaModel& area);
    void UpgradeArea(WorldMapAreaModel& area);

    void FarmArea(WorldMapAreaModel& area);
    /// Farms with the gold doubled, as the reward of an ad.
    void ExtraFarmArea(WorldMapAreaModel& area);

    /// Reveals the area if one of its neighbours is explored.
    void CalculateAreaStateFromAdjacentAreas(WorldMapArea& area);
    std::vector<core::Handle<WorldMapArea>>
    GetAreasFromContextByTypes(const std::vector<const WorldMapAreaType*>& areaTypes) const;

    /// Moves on to the next raid of the area's series, up to its last.
    static void UpdateAreaSeed(WorldMapArea& area);

    static ItemCollection CalculateAreaExplorationCost(const WorldMapAreaModel& area);
    static ItemCollection CalculateAreaConquerCost(const WorldMapAreaModel& area);
    static ItemCollection CalculateAreaUpgradeCost(const WorldMapAreaModel& area);
    static ItemCollection CalculateAreaFarmLoot(const WorldMapAreaModel& area);
    static ItemCollection CalculateAreaFarmLootForNextLevel(const WorldMapAreaModel& area);
    static core::TimeSpan CalculateAreaFarmDelay(const WorldMapAreaModel& area);

    static bool IsAreaValidToMoveIn(const WorldMapAreaModel& area);
    static bool IsAreaExplorable(const WorldMapAreaModel& area);
    static bool IsAreaConquerable(const WorldMapAreaModel& area);
    static bool IsAreaUpgradable(const WorldMapAreaModel& area);
    static bool IsAreaReachedMaxLevel(const WorldMapAreaModel& area);
    static bool IsAreaPossibleToFarm(const WorldMapAreaModel& area);
    static bool IsAreaReadyToFarm(const WorldMapAreaModel& area);

    static bool IsAreaReachedMaxSeed(const WorldMapArea& area);
    static bool IsAreaTutorial(const WorldMapArea& area);
    bool IsAreaEligibleForFirstRaidVictoryReward(const WorldMapArea& area) const;
    bool IsAreaEligibleForRaidExtraLootFromHeroType(const WorldMapArea& area) const;

private:
    void RevealArea(WorldMapArea& area);
    void FarmAreaLoot(WorldMapAreaModel& area, const ItemCollection& loot);
    void ScheduleFarmTimer(WorldMapAreaModel& area);
    void Trade(const ItemCollection& cost, const ItemCollection& reward);
    void ShowReward(const std::string& titleKey, const ItemCollection& reward);
};

} // namespace tarnwick::vyk
