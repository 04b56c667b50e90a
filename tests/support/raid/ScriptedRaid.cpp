/*
 * Builds a raid from a plain description and makes the beach lead to it. The towers become a JSON
 * record, which goes to the device as extra assets together with a changed copy of the raid scene.
 * Only then does the game start, and the beach's settings are pointed at the new raid.
 */
#include "support/raid/ScriptedRaid.h"

#include "shell/config/RaidAssets.h"
#include "shell/config/WorldMapAssets.h"

#include <nlohmann/json.hpp>

namespace tarnwick::test {

namespace {

using nlohmann::json;

/// The path goes up each column in turn, so that it changes floor at every step.
json TowerRecord(const Floors& floors, int& id) {
    // The counter is shared by reference, so ids stay unique across all towers. The bottom floor
    // sets the width for the whole tower, so there must be at least one floor, and a wider floor
    // above it makes `at` throw.
    json tower{{"id", ++id}, {"strategy", "ClearAllRooms"}, {"width", floors.at(0).size()}, {"height", floors.size()}};
    std::vector<std::vector<int>> roomIds(floors.at(0).size());
    for (const auto& rooms : floors) {
        json section{{"id", ++id}};
        for (std::size_t column = 0; column < rooms.size(); ++column) {
            const Actors& actors = rooms[column];
            json room{{"id", ++id}};
            roomIds.at(column).push_back(id);
            for (const auto& [type, hp] : actors) {
                room["actors"].push_back({{"id", ++id}, {"actorType", type}, {"hp", hp}});
            }
            section["rooms"].push_back(room);
        }
        tower["sections"].push_back(section);
    }
    // With the raid as 1, a first tower of two floors with two empty rooms each has the rooms 4
    // and 5 below 7 and 8, and the path 4, 7, 5, 8.
    for (const auto& column : roomIds) {
        for (const int room : column) {
            tower["towerPath"].push_back(room);
        }
    }
    return tower;
}

} // namespace

void StartWithScriptedBeach(GameDriver& game, int heroHP, const std::vector<Floors>& towers, std::string_view look) {
    json scene = json::parse(game.device.ReadAsset("scenes/Raid.json").value());
    scene["name"] = "ScriptedRaid";
    // The predefined controller becomes the scene's only component and takes over the settings of
    // the one that it replaces.
    scene["components"] = {{"PredefinedRaidSceneController", scene["components"]["RaidSceneController"]}};
    game.device.extraAssets["scenes/ScriptedRaid.json"] = scene.dump();

    int id = 1;
    json raid{{"id", id}};
    for (const Floors& floors : towers) {
        raid["towers"].push_back(TowerRecord(floors, id));
    }
    json data;
    // The hero gets the same HP for each tower: three towers at 20 give 20, 20, 20.
    data["ScriptedHero"] = {{"type", "PredefinedHeroGenerationSettingsSO"},
                            {"heroId", 1},
                            {"hpForTowers", std::vector(towers.size(), heroHP)}};
    data["ScriptedRaid"] = {{"type", "PredefinedRaidGenerationSettingsSO"},
                            {"raidSceneName", "ScriptedRaid"},
                            {"viewTemplate", look},
                            {"heroGenerationSettings", "ScriptedHero"},
                            {"raid", raid}};
    game.device.extraAssets["data/scripted_raid.json"] = data.dump();

    game.PassTutorials();
    game.StartWithoutScene();
    // Done after the start, since it changes the settings asset of the running game. From here on
    // the beach generates the scripted raid.
    GameDriver::Asset<vyk::WorldMapAreaTypeSettingsSO>("BeachSettings").RaidGenerationSettings =
        &GameDriver::Asset<vyk::PredefinedRaidGenerationSettingsSO>("ScriptedRaid");
}

} // namespace tarnwick::test
