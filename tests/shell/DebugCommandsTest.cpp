/*
 * Sends debug commands to a running game as text and reads the result back from amounts, logs,
 * scenes, the player profile or the texts. The fixture has a game running without a scene before
 * each test, and tests that need a scene start or await one. Where a command's effect must last,
 * the game is killed and started again, so the value checked has been through the save.
 */
#include "framework/debug/DebugLogProvider.h"
#include "framework/i18n/I18nDatabaseSO.h"
#include "framework/i18n/II18nService.h"
#include "framework/log/Log.h"
#include "rules/context/GameContext.h"
#include "rules/context/PlayerContext.h"
#include "rules/item/ItemAmount.h"
#include "rules/player/PlayerProfileService.h"
#include "shell/config/ApplicationSettingsSO.h"
#include "support/game/GameTest.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

namespace {

using code::Log;
using testing::Contains;
using testing::HasSubstr;

// Declares what the tests share: a started game, and an extra text asset that must be on the
// device before that start and that only the locale test uses.
class DebugCommands : public test::GameTest {
protected:
    DebugCommands() {
        device.extraAssets["pirate.json"] = R"({"items": [{"k": "hello", "v": "Ahoy"}]})";
        StartWithoutScene();
    }
};

TEST_F(DebugCommands, GameItemAddsAndSavesOrChangesNothing) {
    const auto id = Asset<GameItemSO>("Gold").Id;
    const int gold = Amount("Gold");
    // The braces take Gold's id. With an id of 7, "9999{}:1" becomes "99997:1", another id
    // altogether, and "{}:99999999999" carries an amount too large for an int.
    for (const char* parameters : {"", "{}", "{}:", "{}:x", "{}:1.5", "-{}:1", "{}:99999999999", "9999{}:1"}) {
        // fmt::runtime is needed because the pattern is not known at compile time; patterns
        // without braces simply ignore the id.
        Command("gameitem add " + fmt::format(fmt::runtime(parameters), id));
        EXPECT_EQ(Amount("Gold"), gold) << parameters;
    }
    Command(fmt::format("gameitem add {}:500", id));
    Kill();
    Launch();
    EXPECT_EQ(Amount("Gold"), gold + 500);
}

TEST_F(DebugCommands, GameItemRefusesWhatWouldLeaveAnAmountOutOfRange) {
    // Held in 64 bits, so that sums such as gold plus the largest int do not overflow in the test
    // itself.
    const std::int64_t energy = Amount("Energy");
    const std::int64_t gold = Amount("Gold");
    // The rows build on each other, since an accepted one changes the amount. With 30 energy,
    // -1030 and -31 are refused and -30 leaves exactly 0; the accepted Gold row reaches
    // LARGEST_AMOUNT, which is why adding 1 is refused after it.
    const std::vector<std::tuple<std::string, std::int64_t, bool>> additions{
        {"Energy", -energy - 1000, true},
        {"Energy", -energy - 1, true},
        {"Energy", -energy, false},
        {"Gold", std::numeric_limits<int>::min(), true},
        {"Gold", LARGEST_AMOUNT - gold + 1, true},
        {"Gold", std::numeric_limits<int>::max(), true},
        {"Gold", LARGEST_AMOUNT - gold, false},
        {"Gold", 1, true},
    };
    for (const auto& [item, amount, refused] : additions) {
        SCOPED_TRACE(fmt::format("{} {}", amount, item));
        const std::int64_t before = Amount(item);
        const auto id = Asset<GameItemSO>(item).Id;
        Command(fmt::format("gameitem add {}:{}", id, amount));
        EXPECT_EQ(Amount(item), refused ? before : before + amount);
        Command("logs flush");
        const std::string log = testing::PrintToString(device.TakeConsole(engine::Severity::INFO));
        // The message carries the amount that would have resulted: adding -31 to 30 "would leave
        // -1".
        const std::string refusal =
            fmt::format("Refused: adding {} to item {} would leave {}", amount, id, before + amount);
        EXPECT_EQ(log.find(refusal) != std::string::npos, refused);
    }
    Kill();
    Launch();
    // The two accepted rows end on the exact bounds, and a restart must bring both back.
    EXPECT_EQ(std::pair(Amount("Energy"), Amount("Gold")), std::pair(0, LARGEST_AMOUNT));
}

TEST_F(DebugCommands, LogsSteersWhatIsShownAndWhere) {
    // The rows are successive steps, not separate cases. A prefix command without a name leaves
    // Ads as it was, and `enable` brings back what `disable` hid.
    const std::vector<std::pair<std::string, bool>> showsAds{
        {"showprefix", false},    {"showprefix Ads", true}, {"hideprefix", true}, {"hideprefix Ads", false},
        {"showprefix all", true}, {"disable", false},       {"enable", true},     {"disable", false}};
    for (const auto& [action, shown] : showsAds) {
        Command("logs " + action);
        EXPECT_EQ(Log::IsShown("Ads"), shown) << action;
    }
    // The last row left logging disabled, yet RaidGen lines must be on the console after the
    // flush.
    Command("logs flush");
    EXPECT_THAT(device.TakeConsole(engine::Severity::INFO), Contains(HasSubstr("RaidGen")));

    Command("logs debug");
    EXPECT_TRUE(Log::IsShown("SaveLoad"));
    EXPECT_EQ(Log::LogProvider(), code::DebugLogProvider::Instance());
}

TEST_F(DebugCommands, AdsOpensTheWindowsOfTheSdk) {
    Command("ads resetconsent");
    // Both counters are compared each time, so a command that opened the other window too would be
    // noticed.
    EXPECT_EQ(std::pair(ads->consentFlows, ads->debuggerViews), std::pair(1, 0));
    Command("ads debug");
    EXPECT_EQ(std::pair(ads->consentFlows, ads->debuggerViews), std::pair(1, 1));
}

TEST_F(DebugCommands, PlayerStartsAfreshFromTheAuthoredProfileAndQuits) {
    for (const bool debugBuild : {false, true}) {
        Kill();
        // Set between the kill and the start, so that the new game begins with this kind of build.
        device.info.isDebugBuild = debugBuild;
        StartWithoutScene();
        for (const std::string action : {"reset", "debug"}) {
            SCOPED_TRACE(action + (debugBuild ? " in a debug build" : " in a release build"));
            // `debug` takes the debug profile in either build while `reset` follows the build, so
            // the release profile is used only by `reset` in a release build.
            const bool debugProfile = action == "debug" || debugBuild;
            const auto& settings = debugProfile ? App().DebugAppSettings() : App().ReleaseAppSettings();
            // Copied while the game runs, since the settings belong to it and the command is about
            // to end it; a profile that lists no gold counts as 0.
            const int authoredGold = settings.playerProfile->GameItems.ValueOr(&Asset<GameItemSO>("Gold"), 0);
            // The gold and the timer are marks on the old profile that a fresh one must not show.
            Give("Gold", 777);
            Service<PlayerProfileService>().StartEnergyForAdsTimer(core::TimeSpan::FromSeconds(600));

            Command("player " + action);
            RunFrames();
            ASSERT_FALSE(IsRunning());
            StartWithoutScene();
            EXPECT_EQ(Amount("Gold"), authoredGold);
            EXPECT_FALSE(Service<PlayerProfileService>().Player()->Entity->EnergyForAdsTimer);
        }
    }
}

TEST_F(DebugCommands, OutsideARaidOnlyTheMapTutorialCanBePassed) {
    // `all` is refused as a whole here: it does not even pass the map tutorial, which `worldmap`
    // alone may pass.
    for (const std::string which : {"", "nonsense", "raid", "all"}) {
        Command("player passtutorial " + which);
        EXPECT_FALSE(App().IsSwitchingScene()) << which;
        EXPECT_EQ(Amount("RaidTutorialPassed") + Amount("WorldMapTutorialPassed"), 0) << which;
    }
    Command("player passtutorial worldmap");
    WaitForScene("WorldMap");
    EXPECT_EQ(Amount("WorldMapTutorialPassed"), 1);
}

TEST_F(DebugCommands, InTheTutorialRaidEitherOrBothTutorialsCanBePassed) {
    // After `raid` the map tutorial is still to be played; after `all` the game goes straight to
    // the map.
    for (const auto& [which, scene] : {std::pair("raid", "WorldMapTutorial"), std::pair("all", "WorldMap")}) {
        // Undoes what the previous round passed; the command also ends the game, hence the new
        // start.
        Command("player reset");
        RunFrames();
        Start();
        Command(fmt::format("player passtutorial {}", which));
        WaitForScene(scene);
        // The second start has only the save to go by, so reaching the same scene shows that the
        // tutorial was saved as passed.
        Kill();
        Start();
        EXPECT_EQ(App().CurrentScene(), scene);
    }
}

TEST_F(DebugCommands, SetLocaleSwitchesTheTextsButNotTheSavedLocale) {
    // The locale has to be in the database before the command names it; its file is the asset
    // added by the fixture.
    App().AppSettings().i18NDatabase->database.push_back({"pirate", {"pirate.json"}});
    Command("player setlocale pirate");
    RunFrames(2);
    EXPECT_EQ(Service<code::II18nService>().Text("hello"), "Ahoy");
    EXPECT_EQ(Service<GameContext>().PlayerContext->Locale, "en");
}

} // namespace

} // namespace tarnwick::vyk
