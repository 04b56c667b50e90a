/*
 * Generates the raids of a range of seeds and prints each as one line of JSON. The game's data and
 * an optional draft are loaded into an engine without the boot scene, the named settings are
 * looked up there, and a single RaidLab makes the raids one after the other. Errors are thrown up
 * to the program's main, so lines printed before a failing seed remain.
 */
#include "app/Game.h"
#include "app/GameTypes.h"
#include "app/raidlab/RaidLab.h"
#include "app/tool/Subcommands.h"
#include "framework/util/TextFile.h"
#include "platform/desktop/HeadlessDevice.h"
#include "rules/generation/RaidGenerationSettings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace tarnwick::vyk {

namespace {

struct RaidRequest {
    std::string extraFile;
    std::string settings;
    int firstSeed = 0;
    // Left unset when LAST is not given, which then means the first seed alone.
    std::optional<int> lastSeed;
};

std::string RoomJson(const Room& room) {
    std::vector<std::string> actors;
    for (const auto& actor : room.Actors) {
        const std::string& type = dynamic_cast<const core::DataAsset&>(*actor->ActorType).AssetName;
        // The name goes through ToJsonText to be quoted and escaped, which gives pairs such as
        // ["Dragon", 123].
        actors.push_back(fmt::format("[{}, {}]", core::ToJsonText(type, false), actor->HP));
    }
    // Doubled braces are fmt's way to print a single one. A room may come out as {"row": 0,
    // "column": 2, "actors": [["Dragon", 123]]}.
    return fmt::format(R"({{"row": {}, "column": {}, "actors": [{}]}})", room.Row, room.Column,
                       fmt::join(actors, ", "));
}

std::string TowerJson(const Tower& tower) {
    std::vector<std::string> path;
    for (const auto& room : tower.TowerPath) {
        path.push_back(RoomJson(*room));
    }
    return fmt::format(R"({{"heroHP": {}, "width": {}, "height": {}, "path": [{}]}})", tower.GeneratedHeroHP,
                       tower.Width, tower.Height, fmt::join(path, ", "));
}

void PrintRaid(RaidLab& lab, int seed) {
    // Walking the path turns the sections and empties the rooms, so it comes last.
    std::vector<std::string> towers;
    try {
        for (const auto& tower : lab.Generate(seed).Towers) {
            towers.push_back(TowerJson(*tower));
        }
    } catch (const core::Error& error) {
        // Adds the seed, so that a failure within a long range can be repeated alone. A path that
        // fails is no error here: it is printed as "pathWins": false.
        throw core::DataError(fmt::format("Seed {}: {}", seed, error.what()));
    }
    fmt::print(R"({{"seed": {}, "pathWins": {}, "towers": [{}]}}{})", seed, lab.PathFailure().empty(),
               fmt::join(towers, ", "), '\n');
}

/// The settings of that name, or an error that lists the names there are.
IRaidGenerationSettings& FindSettings(const engine::DataCatalog& data, const std::string& name) {
    // The cast gives null both for a name that is not found and for an asset of another kind, so
    // both end in the error with the list.
    if (auto* settings = dynamic_cast<IRaidGenerationSettings*>(data.Find(name))) {
        return *settings;
    }
    std::vector<std::string> names;
    for (const auto* settings : data.All<IRaidGenerationSettings>()) {
        names.push_back(dynamic_cast<const core::DataAsset&>(*settings).AssetName);
    }
    std::sort(names.begin(), names.end());
    throw core::ArgumentError(
        fmt::format("\"{}\" is not a raid generation settings asset. These are: {}", name, fmt::join(names, ", ")));
}

void PrintRaids(const RaidRequest& request) {
    const int lastSeed = request.lastSeed.value_or(request.firstSeed);
    // Checked before the engine starts, so a wrong range fails at once.
    if (lastSeed < request.firstSeed) {
        throw core::ArgumentError("LAST is less than FIRST");
    }
    std::vector<engine::DataCatalog::File> drafts;
    if (!request.extraFile.empty()) {
        drafts.push_back({request.extraFile, code::ReadTextFile(request.extraFile)});
    }

    platform::HeadlessDevice device(std::filesystem::temp_directory_path());
    // Must exist before LoadGameData, which loads into the current engine.
    const engine::Engine engine(device, GameTypes());
    LoadGameData(drafts);
    // The lab keeps a reference to settings that the engine's data owns, so it is made after the
    // engine and destroyed before it.
    RaidLab lab(FindSettings(engine.Data, request.settings));
    // Counts in 64 bits, because with a LAST of 2147483647 the final increment would overflow an
    // int and the loop could not end properly.
    for (std::int64_t seed = request.firstSeed; seed <= lastSeed; ++seed) {
        PrintRaid(lab, static_cast<int>(seed));
    }
}

} // namespace

void AddRaidCommand(CLI::App& tool) {
    const auto request = std::make_shared<RaidRequest>();
    auto* command = tool.add_subcommand("raid", "Generate raids, and print each as a line of JSON");
    command->add_option("--extra", request->extraFile, "A draft file of assets to add to the game's")
        ->option_text("FILE");
    command->add_option("SETTINGS", request->settings, "The name of a raid generation settings asset")->required();
    command->add_option("FIRST", request->firstSeed, "The first seed")->required();
    command->add_option("LAST", request->lastSeed, "The last seed; by default the first");
    command->callback([request] { PrintRaids(*request); });
}

} // namespace tarnwick::vyk
