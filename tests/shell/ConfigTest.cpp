/*
 * Loads a complete small game from JSON text and checks that good data pass, that damaged data are
 * refused with a message naming the asset or value at fault, and that the profile tools rewrite a
 * save. Load makes a new engine for each text, reads the assets and then checks the game data as a
 * whole. An empty list means that the data passed, and a test may then take assets from the
 * engine. References to them last until the next Load, which destroys that engine.
 */
#include "framework/Framework.h"
#include "rules/FakeServices.h"
#include "rules/context/PlayerContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/save/GameContextService.h"
#include "shell/config/ActorAssets.h"
#include "shell/config/ApplicationSettingsSO.h"
#include "shell/config/ConfigTypes.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tarnwick::vyk {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Assets refer to each other by name. The damages below search for exact pieces of this text and
// change the first match, so spacing, order and repeated values matter: "id": 3 must first occur
// in Marker, and [5, 8] must stand for the hero's values alone.
constexpr std::string_view SMALL_GAME = R"({
"Settings": {"type": "ApplicationSettingsSO", "worldMap": "Map", "worldMapTemplate": "Blank", "playerProfile": "Poor",
  "initialHeroType": "Scout", "saveDataEncrypted": true, "encryptionKey": "0123456789abcdef", "saveFileName": "/save",
  "gameItemStorage": "Items", "worldMapAreaTypeStorage": "AreaTypes", "heroTypeStorage": "Heroes",
  "standardShopProductStorage": "Products", "energyManagementStrategy": "Tickets", "maxPlayerEnergy": 5,
  "defaultEnergyRestorePeriod": {"minutes": 5}, "adSettings": "Ads", "audioSettings": "Audio", "i18NDatabase": "Texts"},
"Ads": {"type": "VYKAdSettingsSO", "useDebugAdProvider": true},
"Mixer": {"type": "AudioMixerGroup"},
"Audio": {"type": "AudioSettingsSO", "soundsMixerGroup": "Mixer", "musicMixerGroup": "Mixer"},
"Texts": {"type": "I18nDatabaseSO", "database": [{"k": "en", "v": "i18n/blank.json"}]},
"Tickets": {"type": "TicketsEnergyManagementStrategySO"},

"Energy": {"type": "GameItemSO", "id": 1},
"Gold": {"type": "GameItemSO", "id": 2},
"Marker": {"type": "GameItemSO", "id": 3, "hasNoUIItemData": true},
"Items": {"type": "GameItemStorageSO", "items": ["Energy", "Gold", "Marker"]},
"Roles": {"type": "GameItemServiceSO", "playerEnergy": "Energy", "gold": "Gold", "raidTutorialPassedReward": "Marker",
  "worldMapTutorialPassedReward": "Marker", "shopUnlockedReward": "Marker", "warriorHeroType": "Marker",
  "mageHeroType": "Marker", "thiefHeroType": "Marker"},
"Poor": {"type": "PlayerProfileSO", "gameItems": [{"k": "Energy", "v": 5}, {"k": "Gold", "v": 1}]},
"Rich": {"type": "PlayerProfileSO", "gameItems": [{"k": "Gold", "v": 900}]},
"Scout": {"type": "HeroTypeSO", "heroProfession": "SCOUT", "gameItem": "Marker", "raidTemplate": "Blank"},
"Heroes": {"type": "HeroTypeStorageSO", "items": ["Scout"]},
"Snack": {"type": "ShopProductSO", "id": 1, "productId": "snack", "price": [{"k": "Gold", "v": 9}]},
"Purse": {"type": "ShopProductSO", "id": 2, "productId": "purse", "isInAppProduct": true},
"Products": {"type": "ShopProductStorageSO", "items": ["Snack", "Purse"]},

"Map": {"type": "WorldMapSO", "areas": ["Camp"], "startingArea": "Camp"},
"Camp": {"type": "WorldMapAreaSO", "id": 7, "areaType": "CampType", "state": "EXPLORED"},
"CampType": {"type": "WorldMapAreaTypeSO"},
"CampSettings": {"type": "WorldMapAreaTypeSettingsSO", "raidGenerationSettings": "Series"},
"AreaTypes": {"type": "WorldMapAreaTypeStorageSO", "areaSettings": [{"k": "CampType", "v": "CampSettings"}]},

"AddIfLess": {"type": "AddIfLessOperationSO"},
"Weaker": {"type": "AddIfLessActorHPGenerationStrategySO"},
"Slime": {"type": "ActorTypeSO", "operation": "AddIfLess", "hpGenerationStrategy": "Weaker",
  "icon": "icons/check", "viewTemplate": "Blank"},
"Clear": {"type": "SimpleClearAllRoomsTowerGenerationStrategySO", "goalDescription": "goal"},
"Shape": {"type": "BaseTowerGenerationSettingsSO", "minWidth": 2, "maxWidth": 3, "minHeight": 2, "maxHeight": 3},
"Pick": {"type": "SimpleRandomActorGenerationStrategySO"},
"Cast": {"type": "ActorGenerationSettingsSO", "settings": [{"k": "Slime", "v": {"maxHPRate": 50}}]},
"Fill": {"type": "SimpleRoomGenerationStrategySO"},
"Single": {"type": "RoomGenerationSettingsSO", "minActorsPerRoom": 1, "maxActorsPerRoom": 1},
"Listed": {"type": "PredefinedHPHeroGenerationStrategySO"},
"Hero": {"type": "PredefinedHeroGenerationSettingsSO", "heroId": 9, "hpForTowers": [5, 8]},
"Rule": {"type": "TowerGenerationRuleSO", "towerGenerationStrategy": "Clear", "towerGenerationSettings": "Shape",
  "actorGenerationStrategy": "Pick", "actorGenerationSettings": "Cast", "roomGenerationStrategy": "Fill",
  "roomGenerationSettings": "Single", "heroHPStrategy": "Listed", "heroGenerationSettings": "Hero"},
"Series": {"type": "SequentialRaidGenerationSettingsSO", "raidSceneName": "Raid", "viewTemplate": "Blank",
  "minTowersPerRaid": 1, "maxTowersPerRaid": 2, "towerGenerationRules": ["Rule"]},
"Lesson": {"type": "PredefinedRaidGenerationSettingsSO", "heroGenerationSettings": "Hero", "raid": {"towers": [
  {"strategy": "Clear", "height": 1, "width": 1, "towerPath": [4],
   "sections": [{"rooms": [{"id": 4, "actors": [{"id": 1, "actorType": "Slime", "hp": 2}]}]}]}]}},

"Miller": {"type": "StoryActorSO", "actorName": "miller"},
"Hello": {"type": "StoryStepSO", "text": "hello", "actor": "Miller"},
"Tale": {"type": "StorySO", "steps": ["Hello"], "actors": ["Miller"]}
})";

class ConfigTest : public test::EngineTest {
protected:
    // The types are registered once, before an engine exists, because each engine is built from
    // them. The blank files answer the template and language paths that the data name.
    ConfigTest() {
        code::RegisterFrameworkTypes(types);
        RegisterConfigTypes(types);
        device.extraAssets["templates/Blank.json"] = "{}";
        device.extraAssets["i18n/blank.json"] = "{}";
    }

    std::vector<std::string> Load(std::string_view data) {
        // The old engine must be gone before the next is built; a plain assignment would have both
        // alive for a moment.
        engine.reset();
        engine = std::make_unique<engine::Engine>(device, types);
        const auto problems = engine->Data.Load({{"game.json", std::string(data)}});
        // CheckGameData runs only on assets that loaded without a problem.
        return problems.empty() ? CheckGameData(engine->Data) : problems;
    }
};

TEST_F(ConfigTest, AssetsTakeTheirNamesPicturesAndSettings) {
    ASSERT_THAT(Load(SMALL_GAME), IsEmpty());
    // The slime has no name of its own in the data, so the asset's key serves as its name.
    const auto slime = engine->Data.Get<ActorTypeSO>("Slime").ToUIItemData();
    EXPECT_EQ(slime.Name, "Slime");
    EXPECT_EQ(slime.Icon, "icons/check");
    // The path goes from the map over its starting area and the area type to the settings that
    // AreaTypes pairs with that type.
    const auto& raids = *SettingsOf(engine->Data.Get<WorldMapSO>("Map").StartingArea->AreaType).RaidGenerationSettings;
    EXPECT_EQ(raids.Name, "Series");
    EXPECT_EQ(raids.ViewTemplate, "Blank");
}

TEST_F(ConfigTest, DataThatTheGameCannotPlayIsRefusedByName) {
    // The first match of from becomes to, and problem is a part of a message that must then
    // appear.
    struct Damage {
        std::string_view from, to, problem;
    };
    // Some limits need a count. Series may build 2 towers, so one value in hpForTowers is too few,
    // while Lesson with its single tower fails only on an empty list. A minWidth may exceed
    // maxWidth by one, so with a maxWidth of 3 the limit is 4 and 5 is refused. The heroId must
    // differ from the actor ids in Lesson, where 1 belongs to the slime.
    const Damage damages[] = {
        {R"([{"k": "CampType", "v": "CampSettings"}])", "[]", "CampType: the area type has no settings"},
        {R"(["Rule"])", "[]", "Series: towerGenerationRules is empty"},
        {"[5, 8]", "[5]", "Series: hpForTowers of Hero is too short"},
        {"[5, 8]", "[]", "Lesson: hpForTowers of Hero is too short"},
        {"[4]", "[5]", "Lesson: raid.towers[0].towerPath names 5"},
        {R"("heroId": 9)", R"("heroId": 1)", "uses the id 1 twice"},
        {R"("minWidth": 2)", R"("minWidth": 5)", "Shape: minWidth is 5, more than maxWidth + 1"},
        {R"(["Hello"])", "[]", "Tale: steps is empty"},
        {R"(["Miller"])", "[]", "Tale: steps[0] is not spoken"},
        {R"({"k": "Energy", "v": 5})", R"({"k": "Gold", "v": 5})", "Poor: gameItems lists the item with id 2 twice"},
        {R"("id": 3)", R"("id": 2)", "Items: items uses the id 2 twice"},
        {R"("Gold", "Marker"])", R"("Gold"])", "Marker: is missing from Items"},
        {R"("snack",)", R"("snack", "isInAppProduct": true,)", "Snack: price must be empty"},
        {R"({"k": "Gold", "v": 9})", R"({"k": "Energy", "v": 9})", "Snack: price has no gold"},
        {R"("price")", R"("items")", "Snack: price has no gold"},
        {R"("purse")", R"("snack")", "Products: items uses the productId"},
        {"0123456789abcdef", "short", "Settings: encryptionKey must be"},
        {R"("areas": ["Camp"])", R"("areas": [])", "Map: startingArea is not one of the areas"},
        {R"("icon": "icons/check",)", "", "Slime: icon is not set"},
    };
    for (const auto& [from, to, problem] : damages) {
        std::string data(SMALL_GAME);
        // A piece that is not found would make replace throw std::out_of_range, so each row must
        // match the text exactly.
        data.replace(data.find(from), from.size(), to);
        // One damage may cause several problems, as an empty hpForTowers does for both Series and
        // Lesson, so the list is searched and not compared whole.
        EXPECT_THAT(Load(data), testing::Contains(HasSubstr(problem)));
    }
}

TEST_F(ConfigTest, TheProfileToolsReplaceTheProfileAndKeepOrResetTheMap) {
    ASSERT_THAT(Load(SMALL_GAME), IsEmpty());
    const auto& settings = engine->Data.Get<ApplicationSettingsSO>("Settings");
    FakeSaveLoadService save;
    FakeI18nService i18n;
    FakeAudioService audio;
    code::SimpleLocator locator;
    // The rules bring their own services into the locator, and the three fakes must join them
    // before InitGameContext is called.
    const GameRules rules(locator, settings.RulesSettings(engine->Data.Get<GameItemServiceSO>("Roles")));
    locator.Add<IGameContextSaveLoadService>(&save).Add<code::II18nService>(&i18n).Add<code::IAudioService>(&audio);
    locator.Get<GameContextService>()->InitGameContext(*settings.playerProfile, *settings.worldMap,
                                                       *settings.initialHeroType);
    const auto context = locator.Get<GameContext>();
    // The seed marks the played map: 2 must survive the first tool, and the second must bring back
    // 0.
    context->WorldMapContext->CurrentArea->Entity->Seed = 2;
    const auto& rich = engine->Data.Get<PlayerProfileSO>("Rich");

    // Rich lists gold alone, so the saved items must be exactly that entry: the 5 energy of Poor
    // may not linger.
    rich.UseProfileAndKeepOtherData(locator);
    EXPECT_THAT(save.Text, testing::AllOf(HasSubstr(R"([{"k":2,"v":900}])"), HasSubstr(R"("seed":2)")));

    // The items are emptied first, so the 900 gold seen next must come from the second tool and
    // not be left from the first.
    context->PlayerContext->PlayerProfile->Entity->GameItems.Clear();
    rich.UseProfileAndResetOtherData(locator, settings);
    EXPECT_THAT(save.Text, testing::AllOf(HasSubstr(R"([{"k":2,"v":900}])"), HasSubstr(R"("seed":0)")));
}

} // namespace
} // namespace tarnwick::vyk
