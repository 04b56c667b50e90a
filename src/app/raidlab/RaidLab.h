#pragma once

#include "rules/GameRules.h"
#include "rules/context/RaidDataContext.h"
#include "rules/item/GameItemService.h"
#include "rules/player/EnergyManagementStrategies.h"
#include "rules/raid/RaidModel.h"
#include "rules/worldmap/WorldMapAreaType.h"

#include <memory>
#include <string>

namespace tarnwick::vyk {

/// The rules with no player and no map: enough to generate raids and to walk their paths.
class RaidLab {
public:
    /// The settings must outlive the lab.
    explicit RaidLab(IRaidGenerationSettings& settings);

    /// Ends the previous raid, and makes the seed's raid the running one.
    const Raid& Generate(int seed);

    /// Plays the running raid along its paths; the reason why that fails, or else an empty text.
    std::string PathFailure();

    code::SimpleLocator Locator;

private:
    GameItemService items;
    LivesEnergyManagementStrategy energy;
    WorldMapAreaTypeSettings areaSettings;
    WorldMapAreaType areaType;
    GameRules rules{Locator, {.GameItemService = &items, .EnergyManagementStrategy = &energy}};
};

} // namespace tarnwick::vyk
