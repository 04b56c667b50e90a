/*
 * Binds the world map's assets to their named fields and checks what was loaded. An area type does
 * not load its own settings: the storage holds the pairs and, in its OnLoaded, writes each
 * settings pointer into the area type. The checks of an area type and of an area read that
 * pointer, so they depend on the storage having been loaded first.
 */
#include "shell/config/WorldMapAssets.h"

#include "framework/timedevent/TimedEventFactory.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/item/ItemAmount.h"

#include <algorithm>

namespace tarnwick::vyk {

namespace {

// Fields and Validate both walk this list, so a table added here is loaded and checked under the
// same name.
constexpr std::pair<const char*, ItemTable WorldMapAreaTypeSettings::*> ITEM_TABLES[] = {
    {"raidCost", &WorldMapAreaTypeSettings::RaidCost},
    {"explorationCost", &WorldMapAreaTypeSettings::ExplorationCost},
    {"conquerCost", &WorldMapAreaTypeSettings::ConquerCost},
    {"upgradeCost", &WorldMapAreaTypeSettings::UpgradeCost},
    {"firstRaidVictoryReward", &WorldMapAreaTypeSettings::FirstRaidVictoryReward},
    {"usualRaidVictoryReward", &WorldMapAreaTypeSettings::UsualRaidVictoryReward},
    {"explorationReward", &WorldMapAreaTypeSettings::ExplorationReward},
    {"conquerReward", &WorldMapAreaTypeSettings::ConquerReward},
    {"farmLoot", &WorldMapAreaTypeSettings::FarmLoot},
};

} // namespace

void WorldMapAreaTypeSettingsSO::Fields(core::FieldTable& fields) {
    BaseEntitySO::Fields(fields);
    fields("tutorialArea", IsTutorialArea)("maxSeed", MaxSeed)("maxUpgradeLevel", MaxUpgradeLevel);
    fields("adjacentAreas", AdjacentAreas)("farmDelay", FarmDelay)("raidGenerationSettings", RaidGenerationSettings);
    for (const auto& [field, table] : ITEM_TABLES) {
        fields(field, this->*table);
    }
}

void WorldMapAreaTypeSettingsSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks check(problems);
    // BaseStartRaidButtonController shows the next raid out of maxSeed. A maxUpgradeLevel below 0 only means that the
    // area is never upgraded.
    check.That(MaxSeed >= 0, "maxSeed", fmt::format("is {}, below 0", MaxSeed))
        .That(code::IsLoadableTimer(FarmDelay), "farmDelay",
              fmt::format("is not 0 to {} days: the farm timer would not load back from the save",
                          code::LONGEST_TIMER.Days()))
        .NoGaps("adjacentAreas", AdjacentAreas)
        .IsSet("raidGenerationSettings", RaidGenerationSettings);
    // The upgrade cost and the farm grow with the level: at the top level they are maxUpgradeLevel + 1 times as much.
    const long long mostLevels = std::max(MaxUpgradeLevel, 0) + 1LL;
    // With a maxUpgradeLevel of 4, upgradeCost and farmLoot are checked at 5 times their amounts
    // and the other tables at 1. A level of -1 counts as 0, which gives 1. The sum is made in long
    // long, so the highest int does not overflow.
    for (const auto& [field, table] : ITEM_TABLES) {
        const bool grows =
            table == &WorldMapAreaTypeSettings::UpgradeCost || table == &WorldMapAreaTypeSettings::FarmLoot;
        check.Items(field, this->*table, grows ? mostLevels : 1);
    }
}

void WorldMapAreaTypeSO::Fields(core::FieldTable& fields) {
    BaseEntitySO::Fields(fields);
    fields("areaName", Name);
}

void WorldMapAreaTypeSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems).That(Settings != nullptr, "the area type", "has no settings in the storage's areaSettings");
}

void WorldMapAreaTypeStorageSO::Fields(core::FieldTable& fields) {
    fields("areaSettings", areaSettings);
}

// Appends to ItemsList, one item for each entry, including an entry without an area type. When a
// type is listed twice, the later settings replace the earlier ones, and Validate looks for the
// repeated id.
void WorldMapAreaTypeStorageSO::OnLoaded() {
    for (const auto& [areaType, settings] : areaSettings) {
        if (areaType != nullptr) {
            areaType->Settings = settings;
        }
        ItemsList.push_back(areaType);
    }
}

void WorldMapAreaTypeStorageSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems).DistinctIds("areaSettings", ItemsList);
}

void WorldMapAreaSO::Fields(core::FieldTable& fields) {
    BaseEntitySO::Fields(fields);
    fields("upgradeLevel", UpgradeLevel)("areaType", AreaType)("state", State);
}

void WorldMapAreaSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks check(problems);
    check.IsSet("areaType", AreaType);
    // The farm pays the level + 1 times its table, and the amounts are checked up to the type's top level only.
    if (const auto* settings = AreaType != nullptr ? AreaType->Settings : nullptr) {
        // For a maxUpgradeLevel of 3 the bounds are 0 and 3, and for -1 both are 0. An area
        // without a type, or whose type has no settings, skips this check, as there is no top
        // level to compare with.
        check.Within("upgradeLevel", UpgradeLevel, 0, std::max(settings->MaxUpgradeLevel, 0));
    }
}

void WorldMapSO::Fields(core::FieldTable& fields) {
    BaseEntitySO::Fields(fields);
    fields("areas", areas)("startingArea", startingArea);
}

// Hands the loaded pointers to the fields of the map itself. The assignment replaces the list, so
// a second call would not double it.
void WorldMapSO::OnLoaded() {
    Areas.assign(areas.begin(), areas.end());
    StartingArea = startingArea;
}

// The starting area is looked up by pointer, not by id. An empty list counts 0 matches, so a map
// without areas is reported through its startingArea.
void WorldMapSO::Validate(std::vector<std::string>& problems) const {
    AssetChecks(problems)
        .DistinctIds("areas", areas)
        .That(std::ranges::count(areas, startingArea) > 0, "startingArea", "is not one of the areas");
}

} // namespace tarnwick::vyk
