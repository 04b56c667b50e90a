#include "framework/i18n/II18nService.h"
#include "shell/config/TowerRuleAssets.h"
#include "support/game/GameTest.h"
#include "support/raid/RaidHands.h"

namespace tarnwick::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SceneBuildFailure = GameTest;

/// A template that opens more objects than a file may nest.
std::string NestedTooDeeply() {
    constexpr int LEVELS = 200;
    std::string json;
    for (int level = 0; level < LEVELS; ++level) {
        json += R"({"children": [)";
    }
    json += "{}";
    for (int level = 0; level < LEVELS; ++level) {
        json += "]}";
    }
    return json;
}

/// Every actor generation of the game lists its first type twice, with a minimum: no raid can be made.
void ListATypeTwiceWithAMinimum() {
    for (auto* actors : engine::Engine::Current().Data.All<vyk::ActorGenerationSettingsSO>()) {
        if (!actors->Settings.empty()) {
            actors->Settings.front().v.MinActorsPerTower = 1;
            actors->Settings.push_back(actors->Settings.front());
        }
    }
}

TEST_F(SceneBuildFailure, EndsInTheMessageInThePlayersLanguageAndALineThatNamesTheFileOrTheAsset) {
    struct Case {
        std::string what;
        /// Breaks the game after its start-up has checked it.
        std::function<void(GameDriver&)> breakIt;
        /// An area type whose first raid is opened, or the map.
        std::string scene;
        std::string namedInTheLog;
    };
    const auto write = [](std::string file, std::string text) {
        return [file, text](GameDriver& game) { game.device.extraAssets[file] = text; };
    };
    const auto cut = [](std::string file) {
        return [file](GameDriver& game) {
            const std::string bytes = *game.device.ReadAsset(file);
            game.device.extraAssets[file] = bytes.substr(0, bytes.size() / 2);
        };
    };
    const std::string map = "WorldMap";
    const std::vector<Case> cases{
        {"a cut actor model", cut("models/actors/crab.glb"), "BeachArea", "models/actors/crab.glb"},
        {"an actor template nested too deeply", write("templates/actors/Crab.json", NestedTooDeeply()), "BeachArea",
         "templates/actors/Crab.json: nested too deeply"},
        {"a raid that cannot be generated", [](GameDriver&) { ListATypeTwiceWithAMinimum(); }, "BeachArea",
         "BeachRaids, seed 0: "},
        {"a cut hero model", cut("models/heroes/scout.glb"), "BeachArea", "models/heroes/scout.glb"},
        {"a floor template with an unknown component",
         write("templates/raid/beach/Floor1.json", R"({"components": {"Teapot": {}}})"), "BeachArea", "Teapot"},
        {"a map without its view", write("templates/worldmap/Map.json", R"({"components": {"WorldMapView": {}}})"), map,
         "no view of"},
        {"a map whose hero's template is missing",
         [](GameDriver& game) { game.device.removedAssets.insert("templates/worldmap/Hero.json"); }, map,
         "templates/worldmap/Hero.json"},
        // The heroes' cards load once the map has been set up.
        {"a map whose heroes' cards cannot be made", write("templates/worldmap/HeroCard.json", "{"), map,
         "templates/worldmap/HeroCard.json: parse error"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        device.info.systemLanguage = "de";
        PassTutorials();
        StartWithoutScene();
        const int energy = Amount("Energy");
        each.breakIt(*this);
        if (each.scene == map) {
            App().LoadWorldMapScene();
        } else {
            RaidHands(*this).Load(each.scene, 0);
        }
        EXPECT_THAT([this] { RunSeconds(3); }, ThrowsMessage<PlayFailure>(HasSubstr(each.namedInTheLog)));
        WaitUntilIdle();
        const std::string message =
            Service<code::II18nService>().Text(vyk::ApplicationController::I18N_SCENE_FAILED_KEY);
        EXPECT_THAT(message, HasSubstr("Fortschritt"));
        EXPECT_THAT(Texts(), Contains(message));
        EXPECT_EQ(Amount("Energy"), energy) << "the raid was never started";
        // The game ends as the message closes, before the driver has done with the tap.
        try {
            Tap("MessagePopup/Ok");
        } catch (const core::Error&) {
        }
        EXPECT_FALSE(IsRunning());
        device.extraAssets.clear();
        device.removedAssets.clear();
    }
}

} // namespace
} // namespace tarnwick::test
