#pragma once

#include "core/Handle.h"
#include "framework/timedevent/TimedEventSettings.h"
#include "rules/item/GameItem.h"

namespace tarnwick::vyk {

class IRaidGenerationSettings;
struct WorldMapAreaType;

/// Everything that an area of one type costs, grants and generates.
struct WorldMapAreaTypeSettings : code::BaseEntity {
    std::string Name;
    bool IsTutorialArea = false;
    /// The number of raids in the area's series; once they are won, raids take random seeds below it.
    int MaxSeed = 0;
    int MaxUpgradeLevel = 0;
    std::vector<const WorldMapAreaType*> AdjacentAreas;
    ItemTable RaidCost;
    ItemTable ExplorationCost;
    ItemTable ConquerCost;
    /// The cost at level 0; at level L it is L + 1 times as much.
    ItemTable UpgradeCost;
    ItemTable FirstRaidVictoryReward;
    ItemTable UsualRaidVictoryReward;
    ItemTable ExplorationReward;
    ItemTable ConquerReward;
    /// The income at level 0; at level L it is L + 1 times as much.
    ItemTable FarmLoot;
    code::TimedEventSettings FarmDelay;
    IRaidGenerationSettings* RaidGenerationSettings = nullptr;
};

/// An authored kind of area. Ids are distinct among the types of a game, so two are equal when their addresses are.
struct WorldMapAreaType : code::BaseEntity {
    /// A localisation key.
    std::string Name;
    const WorldMapAreaTypeSettings* Settings = nullptr;
};

/// The settings of a type; throws where the type or its settings are absent.
inline const WorldMapAreaTypeSettings& SettingsOf(const WorldMapAreaType* areaType) {
    return core::Require(core::Require(areaType).Settings);
}

} // namespace tarnwick::vyk
