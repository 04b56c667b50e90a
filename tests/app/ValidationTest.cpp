/*
 * Feeds faulty game data to the data check and to the game's own loading, and compares the lines
 * they report. Faults are laid over the shipped files through a fake device's `extraAssets` and
 * `removedAssets`, so a test starts from sound data and changes just what it names. Small helpers
 * build the changes: Patch sets one JSON value, an Edit rewrites a file's bytes, and EditText
 * alters one locale text. Tests that expect exactly one line also prove that a fault sets off no
 * further ones, so most cases get a device of their own.
 */
#include "app/validation/Validation.h"
#include "app/Game.h"
#include "app/GameTypes.h"
#include "platform/gl/Picture.h"
#include "support/FakeDevice.h"
#include "support/TemporaryFolder.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>

namespace tarnwick::vyk {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// All the broken files lie on one device, so a file that ended the check early would hide the
// problems of the others and fail the test.
TEST(Validation, ReportsEveryBrokenFileAtOnce) {
    struct Case {
        std::string file;
        std::string text;
        std::string problem;
    };
    // One file may cause several lines: the bb locale has a single key, so it lacks the rest of
    // the default locale's keys as well. The cases therefore name a part of one line that must be
    // among them.
    const std::vector<Case> cases{
        {"data/broken.json", R"({"Trinket": {"type": "GameItemSO", "colour": 1}})", "Trinket.colour"},
        {"scenes/Broken.json", R"({"components": {"Teapot": {}}})", "Teapot"},
        {"templates/Unused.json", R"({"model": "props/kettle"})", "props/kettle"},
        {"i18n/aa_locale_data.json", R"({"items": [)", "i18n/aa_locale_data.json"},
        {"i18n/bb_locale_data.json", R"({"items": [{"k": "a", "v": "A"}]})",
         "bb_locale_data.json: actor.bat.name is missing"},
        {"i18n/cc_locale_data.json", R"({"items": [{"k": "a", "v": "ᚠ"}]})", "no font has \"ᚠ\""},
        {"i18n/dd_locale_data.json", R"({"items": [{"k": "a"}, {"k": "a"}]})",
         "dd_locale_data.json: The key \"a\" is repeated"},
        {"i18n/ee_locale_data.json", R"({"items": []})", "ee_locale_data.json: is missing from Locales"},
        {"i18n/ff_locale_data.json", R"({"items": [{"k": "b", "v": "B"}]})", "b: it is not in the default locale"},
        {"i18n/gg_locale_data.json", R"({"items": [{"k": "raid.level.info", "v": "{1}"}]})", "tags must be [{0}]"},
        {"i18n/hh_locale_data.json", R"({"items": [{"k": "shop.title", "v": "<b>A</b>"}]})", "tags must be []"},
        {"i18n/ii_locale_data.json", R"({"items": [{"k": "locale.time.daysFormat", "v": "{0:D2"}]})",
         "daysFormat: its format does not parse"},
        {"i18n/jj_locale_data.json", R"({"items": [{"k": "shop.title", "v": "Osta 5 pistettä {0} kultaa"}]})",
         "shop.title: \"5 pistettä\" may part at the end of a line"},
        {"i18n/kk_locale_data.json", R"({"items": [{"k": "shop.title", "v": "보상이 두 배가 된다"}]})",
         "shop.title: \"두 배가\" may part"},
        {"i18n/mm_locale_data.json", R"({"items": [{"k": "shop.title", "v": "<color=#27801f>7000</color> 999"}]})",
         "shop.title: \"7000\" is written without its language's grouping"},
        {"i18n/ll_locale_data.json", R"({"items": [{"k": "shop.title", "v": "Osta 5 pistettä {0} kultaa"}]})",
         "shop.title: \"{0} kultaa\" may part"},
        {"templates/Sign.json", R"({"template": "ui/Label", "components": {"Text": {"text": "shop.titel"}}})",
         "Sign.json: the default locale has no shop.titel"},
    };
    test::FakeDevice device;
    for (const Case& each : cases) {
        device.extraAssets[each.file] = each.text;
    }
    const Problems problems = ValidateGame(device);
    for (const Case& each : cases) {
        // Value turns the match into a plain bool, so a failure prints the problem that was not
        // found and not the whole long list.
        EXPECT_TRUE(testing::Value(problems, Contains(HasSubstr(each.problem)))) << each.problem;
    }
}

TEST(Validation, RefusesAreasThatCannotBeShown) {
    test::FakeDevice device;
    // Four section templates serve towers up to four rooms wide, so a floor of five rooms has
    // none.
    device.extraAssets["templates/app/RaidViewFactories.json"] = R"({"components": {"TowerViewFactory": {},
        "SectionViewFactory": {"defaultSectionViewSet": {"sectionTemplates": ["Empty", "Empty", "Empty", "Empty"]}}}})";
    device.extraAssets["templates/Empty.json"] = "{}";
    auto settings = nlohmann::json::parse(*device.ReadAsset("data/application.json"));
    // The empty template takes the place of the world map, so an area has no view to be shown by.
    settings["ReleaseAppSettings"]["worldMapTemplate"] = "Empty";
    device.extraAssets["data/application.json"] = settings.dump();
    auto hills = nlohmann::json::parse(*device.ReadAsset("data/areas/hills.json"));
    // A minimum may be one above its maximum, and then it is the width itself. With 5 and 4 the
    // towers are 5 wide, so a check that looked at `maxWidth` alone would miss them.
    hills["HillsBarnShape"]["minWidth"] = 5;
    hills["HillsBarnShape"]["maxWidth"] = 4;
    device.extraAssets["data/areas/hills.json"] = hills.dump();

    const Problems problems = ValidateGame(device);
    EXPECT_THAT(problems, Contains("CitadelArea: it has no section template for towers of 5 rooms a floor"));
    EXPECT_THAT(problems, Contains("HillsArea: it has no section template for towers of 5 rooms a floor"))
        << "a minimum of the maximum + 1 is the widest";
    // The beach is the counterexample: the poorer set of templates is reported just for areas
    // whose towers need the fifth width.
    EXPECT_THAT(problems, Not(Contains(HasSubstr("BeachArea: it has no section template"))));
    EXPECT_THAT(problems, Contains(HasSubstr("BeachArea: it has no view in")));
}

/// The game's own data with one value changed.
void Patch(test::FakeDevice& device, const std::string& file, const std::string& pointer, nlohmann::json value) {
    // Reads through the device, not from the shipped file, because some cases change two values of
    // one file and the second patch must keep the first.
    auto data = nlohmann::json::parse(*device.ReadAsset(file));
    // Numbers in the pointer are array indices, as in `/HillsSettings/raidCost/0/v`. A last member
    // that the object lacks is added without an error, so a misspelt name would not be noticed
    // here.
    data[nlohmann::json::json_pointer(pointer)] = std::move(value);
    device.extraAssets[file] = data.dump();
}

struct Change {
    std::string file;
    std::string pointer;
    nlohmann::json value;
};

// Loads the data alone, without scenes or the rest of the check. A case passes when its line is
// the only one, so one bad value must not be reported twice or drag other complaints along.
TEST(Validation, NamesEachValueThatTheGameCannotRunInOneLine) {
    struct Case {
        // Several changes when a fault takes more than one value, such as a minimum above a
        // maximum that was lowered too.
        std::vector<Change> changes;
        std::string line;
    };
    const std::string hills = "data/areas/hills.json";
    const std::string app = "data/application.json";
    // A time span is written in the data as an object of units.
    const auto days = [](int count) { return nlohmann::json{{"days", count}}; };
    // Limits on amounts take later multiplication into account. With a ceiling of 999,999,999, a
    // cost that can grow 4 times may be at most 249,999,999. A `maxUpgradeLevel` of 400,000,000
    // multiplies farm loot by 400,000,001, which leaves room for 2, so the shipped loot of 30 is
    // what gets named. The line can thus point at another field than the one that was changed.
    const std::vector<Case> cases{
        // What the rules refuse.
        {{{hills, "/HillsBarnShape/minWidth", 4}}, "HillsBarnShape: minWidth is 4, more than maxWidth + 1"},
        {{{hills, "/HillsRaids/minTowersPerRaid", 4}},
         "HillsRaids: minTowersPerRaid is 4, more than maxTowersPerRaid + 1"},
        {{{"data/generation.json", "/OneActor/minActorsPerRoom", 3}},
         "OneActor: minActorsPerRoom is 3, more than maxActorsPerRoom + 1"},
        {{{hills, "/HillsBarnShape/maxStartingSection", -2}},
         "HillsBarnShape: maxStartingSection is -2, below every row (-1 sets no bound)"},
        {{{hills, "/HillsBarnShape/minStartingSection", 2}, {hills, "/HillsBarnShape/maxStartingSection", 1}},
         "HillsBarnShape: maxStartingSection is 1, below minStartingSection 2 in a tower of 3 floors"},
        {{{hills, "/HillsBarnShape/minHeight", 1}},
         "HillsBarnShape: minHeight makes towers of one floor, which can only be one room wide, not 2"},
        {{{hills, "/HillsGranaryShape/minHeight", 2}, {hills, "/HillsGranaryShape/maxHeight", 2}},
         "HillsRaids: towerGenerationRules[1] (the second tower, maxHeight - 1 or maxHeight floors high) makes towers "
         "of one floor, which can only be one room wide, not 2"},
        {{{hills, "/HillsBarnActors/settings/0/v/minActorsPerTower", 1},
          {hills, "/HillsBarnActors/settings/2/k", "Goblin"},
          {hills, "/HillsBarnActors/settings/2/v/minActorsPerTower", 2}},
         "HillsBarnActors: settings[2].v.minActorsPerTower requires the actor type of settings[0] once more, which the "
         "generation refuses"},
        {{{hills, "/HillsBarnActors/settings/0/v/minHPRate", 95}},
         "HillsBarnActors: settings[0].v.minHPRate is 95, more than maxHPRate + 1"},
        {{{"data/areas/citadel.json", "/CitadelArmouryActors/settings/5/v/maxHPRate", 3}},
         "CitadelArmouryActors: settings[5].v.maxHPRate must equal minHPRate: the rate of a fixed factor is the factor "
         "itself"},
        {{{hills, "/HillsSettings/maxSeed", -1}}, "HillsSettings: maxSeed is -1, below 0"},
        {{{"data/areas/harbour.json", "/TutorialRaid/raid/towers/0/towerPath", {111, 121, 122, 112}}},
         "TutorialRaid: raid.towers[0].towerPath goes from 121 to 122 on the same floor, and the hero must change "
         "floor at each step"},
        // What the views have no room for.
        {{{hills, "/HillsBarnShape/maxHeight", 100'000'000}}, "HillsBarnShape: maxHeight is 100000000, not 1 to 50"},
        {{{hills, "/HillsRaids/maxTowersPerRaid", 6}}, "HillsRaids: maxTowersPerRaid is 6, not 1 to 5"},
        {{{hills, "/HillsBarnShape/maxWidth", 6}}, "HillsBarnShape: maxWidth is 6, not 1 to 5"},
        {{{"data/generation.json", "/OneActor/maxActorsPerRoom", 4}}, "OneActor: maxActorsPerRoom is 4, not 0 to 3"},
        {{{hills, "/HillsBarnHero/minHP", 0}}, "HillsBarnHero: minHP is 0, not 1 to 9999999"},
        {{{"data/areas/harbour.json", "/TutorialRaid/raid/towers/0/sections/0/rooms/0/actors/0/hp", 0}},
         "TutorialRaid: raid.towers[0].sections[0].rooms[0].actors[0].hp is 0, not 1 to 9999999"},
        // What a save or 32 bits cannot hold.
        {{{hills, "/HillsSettings/farmDelay", days(40'000)}},
         "HillsSettings: farmDelay is not 0 to 36600 days: the farm timer would not load back from the save"},
        {{{hills, "/HillsSettings/farmDelay", days(2'000'000'000)}},
         "HillsSettings: farmDelay is not 0 to 36600 days: the farm timer would not load back from the save"},
        {{{app, "/ReleaseAppSettings/defaultEnergyRestorePeriod", days(3'661)}},
         "ReleaseAppSettings: defaultEnergyRestorePeriod is not positive, or takes over 36600 days to restore "
         "maxPlayerEnergy: that timer would not load back from the save"},
        {{{app, "/ReleaseAppSettings/energyForAdsRestorePeriod", days(-1)}},
         "ReleaseAppSettings: energyForAdsRestorePeriod is not 0 to 36600 days: the timer would not load back from "
         "the save"},
        {{{app, "/ReleaseAppSettings/maxPlayerEnergy", 1'000'001}},
         "ReleaseAppSettings: maxPlayerEnergy is 1000001, not 1 to 1000000"},
        // What the game cannot start or play with.
        {{{app, "/ReleaseAppSettings/timeScale", 1'000'000}},
         "ReleaseAppSettings: timeScale is 1000000, not 0.5 to 2: the game would not start or play at that speed"},
        {{{app, "/DebugAppSettings/timeScale", 0.000001}},
         "DebugAppSettings: timeScale is 1e-06, not 0.5 to 2: the game would not start or play at that speed"},
        {{{app, "/ReleaseAppSettings/timeScale", 2.5}},
         "ReleaseAppSettings: timeScale is 2.5, not 0.5 to 2: the game would not start or play at that speed"},
        {{{hills, "/HillsSettings/raidCost/0/v", -1}}, "HillsSettings: raidCost[0].v is -1, not 0 to 999999999"},
        {{{hills, "/HillsSettings/upgradeCost/0/v", 300'000'000}},
         "HillsSettings: upgradeCost[0].v is 300000000, not 0 to 249999999 for 4 times as much"},
        {{{hills, "/HillsSettings/maxUpgradeLevel", 400'000'000}},
         "HillsSettings: farmLoot[0].v is 30, not 0 to 2 for 400000001 times as much"},
        {{{hills, "/HillsOnMap/upgradeLevel", 4}}, "HillsOnMap: upgradeLevel is 4, not 0 to 3"},
        // An asset that cannot be made, and of which only that is said.
        {{{"data/operations.json", "/AddIfLess/type", "AddIfLessOperation"}},
         "AddIfLess.type: unknown type \"AddIfLessOperation\""},
    };
    // The game's start-up reads the data in the same way, and stops at the same lines.
    for (const Case& each : cases) {
        // A new device for each case, so that no earlier patch adds lines of its own.
        test::FakeDevice device;
        for (const Change& change : each.changes) {
            Patch(device, change.file, change.pointer, change.value);
        }
        // The engine gets the game's own types, so the fields are read and checked as they are in
        // the real game.
        engine::Engine engine(device, GameTypes());
        // The start of the line, which names the file, is left open. The colon and space in front
        // make sure that the asset's whole name is compared and not the tail of a longer one.
        EXPECT_THAT(engine.Data.Load(), ElementsAre(EndsWith(": " + each.line))) << each.line;
    }
}

// The rules give each of these a meaning, the views have room for them, and a save holds them: validate makes and
// wins every raid of every area with them, as the game does.
TEST(Validation, PassesEveryValueThatTheGameCanRun) {
    const std::string hills = "data/areas/hills.json";
    // The second entry of the barn's actor settings; the cases add a field name to it.
    const std::string barn = "/HillsBarnActors/settings/1/v/";
    // Several values sit right beside a refused one. A `minWidth` of 3 passes where 4 was refused,
    // which puts the shipped maximum at 2. One-floor towers come with a width of 1, since a single
    // floor can be no wider. A million energy at 52 minutes each takes 52,000,000 minutes, about
    // 36,111 days, which stays under the bound of 36,600; 53 minutes would exceed it.
    const std::vector<std::vector<Change>> cases{
        {{hills, "/HillsBarnShape/minStartingSection", 5}, {hills, "/HillsBarnShape/maxStartingSection", 9}},
        {{hills, "/HillsBarnShape/minStartingSection", -7}, {hills, "/HillsBarnShape/maxStartingSection", 0}},
        {{hills, "/HillsBarnShape/minWidth", 3}, {hills, "/HillsBarnShape/minHeight", 4}},
        {{hills, "/HillsBarnShape/minHeight", 9},
         {hills, "/HillsBarnShape/maxHeight", 10},
         {hills, "/HillsBarnShape/maxWidth", 1}},
        {{hills, "/HillsBarnShape/minHeight", 1}, {hills, "/HillsBarnShape/maxWidth", 1}},
        {{hills, "/HillsRaids/minTowersPerRaid", 3}},
        {{hills, "/HillsBarnActors/settings", nlohmann::json::array()}},
        {{hills, barn + "minActorsPerRoom", 9},
         {hills, barn + "maxActorsPerRoom", 8},
         {hills, barn + "minActorsPerTower", 500},
         {hills, barn + "maxActorsPerTower", -3}},
        {{hills, barn + "minHeroHP", 5'000'000}, {hills, barn + "maxHeroHP", 4'000'000}},
        {{hills, barn + "minPrecedingActorsPerRoom", 300}, {hills, barn + "maxPrecedingActorsPerTower", -7}},
        {{hills, "/HillsBarnActors/settings/0/v/minHPRate", 91}},
        {{"data/areas/harbour.json", "/TutorialHero/hpForTowers/1", 0}},
        {{"data/areas/harbour.json", "/TutorialRaid/raid/towers/1/height", 1},
         {"data/areas/harbour.json", "/TutorialRaid/raid/towers/1/towerPath", {221}},
         {"data/areas/harbour.json", "/TutorialRaid/raid/towers/1/sections",
          nlohmann::json::parse(R"([{"id": 22, "rooms": [{"id": 221, "actors": [{"id": 221, "actorType": "Slime",
                                                                                  "hp": 2}]}]}])")}},
        {{hills, "/HillsSettings/maxSeed", 250}},
        {{hills, "/HillsSettings/maxUpgradeLevel", 500}, {hills, "/HillsOnMap/upgradeLevel", 500}},
        {{hills, "/HillsSettings/maxUpgradeLevel", -1}},
        {{"data/player.json", "/StartingProfile/gameItems/1/v", 999'999'999}},
        {{hills, "/HillsSettings/farmDelay", {{"days", 36'600}}}},
        {{"data/application.json", "/ReleaseAppSettings/maxPlayerEnergy", 1'000'000},
         {"data/application.json", "/ReleaseAppSettings/defaultEnergyRestorePeriod", {{"minutes", 52}}}},
        {{"data/application.json", "/ReleaseAppSettings/timeScale", 0.5}},
        {{"data/application.json", "/ReleaseAppSettings/timeScale", 2}},
    };
    for (const auto& changes : cases) {
        test::FakeDevice device;
        for (const Change& change : changes) {
            Patch(device, change.file, change.pointer, change.value);
        }
        // Runs the full check and not just the loading. The message names the first change of the
        // case, which is enough to find the others beside it.
        EXPECT_THAT(ValidateGame(device), IsEmpty()) << changes.front().pointer << " = " << changes.front().value;
    }
}

// A lost or unreadable file breaks whatever refers to its contents. Exactly one line is expected,
// so those consequences have to be held back and the cause alone reported.
TEST(Validation, NamesAFileThatIsMissingOrBrokenAndNothingThatFollows) {
    using Change = std::function<void(test::FakeDevice&)>;
    // The file name is captured by value, because the returned function runs long after this call
    // has ended.
    const auto remove = [](std::string file) {
        return [file](test::FakeDevice& device) { device.removedAssets.insert(file); };
    };
    const auto write = [](std::string file, std::string text) {
        return [file, text](test::FakeDevice& device) { device.extraAssets[file] = text; };
    };
    // The cases tell apart a listed file that is gone, text that is no JSON, JSON of the wrong
    // kind, and a file that the list does not have. The lost raid scene is named by nine raid
    // settings, yet gives one line: the first setting in full and the other 8 as a count.
    const std::vector<std::pair<Change, std::string>> cases{
        {remove("data/items.json"), "data/items.json: the file is missing (data/files.txt lists it)"},
        {write("data/operations.json", R"({"AddIfLess": {)"), "data/operations.json: parse error at line 1"},
        {write("data/operations.json", "[]"), "data/operations.json: expected an object, found array"},
        {write("data/extra.json", "{}"), "data/extra.json: it is not in data/files.txt"},
        {remove("scenes/WorldMap.json"), "scenes/WorldMap.json: the file is missing, and the game loads it"},
        {remove("scenes/Raid.json"), "data/areas/beach.json: BeachRaids.raidSceneName: there is no file "
                                     "scenes/Raid.json; 8 more raid settings name it too"},
        {[](test::FakeDevice& device) { Patch(device, "data/areas/hills.json", "/HillsRaids/raidSceneName", "Raidd"); },
         "data/areas/hills.json: HillsRaids.raidSceneName: there is no file scenes/Raidd.json"},
    };
    for (const auto& [change, line] : cases) {
        test::FakeDevice device;
        change(device);
        EXPECT_THAT(ValidateGame(device), ElementsAre(StartsWith(line))) << line;
    }

    test::FakeDevice device;
    auto sprites = nlohmann::json::parse(*device.ReadAsset("sprites/ui.json"));
    // The picture stays and its entry goes, so the templates now name a sprite that does not
    // exist. The uses are gathered into one line with a count of places.
    sprites.erase("pill_dark");
    write("sprites/ui.json", sprites.dump())(device);
    EXPECT_THAT(ValidateGame(device), ElementsAre(AllOf(HasSubstr(R"(: there is no sprite "ui/pill_dark" (and in )"),
                                                        EndsWith(" more places)"))))
        << "a sprite that many templates use";
}

/// The bytes of a real file, changed.
using Edit = std::function<std::string(std::string bytes)>;

std::string FirstHalf(std::string bytes) {
    // An odd length is rounded down: 7 bytes leave 3.
    return bytes.substr(0, bytes.size() / 2);
}

/// Overwrites that many bytes from that place on.
Edit Garble(std::size_t at, std::size_t count) {
    // As many bytes go in as come out, so the length and the later offsets stay the same and the
    // file does not count as cut. The range must lie inside the file: past the end, `replace`
    // would make it longer, and a start beyond the end throws.
    return [at, count](std::string bytes) { return bytes.replace(at, count, count, '#'); };
}

/// An Ogg file cut where a page begins, at the given share of it or before.
Edit AtAPageBefore(double share) {
    return [share](std::string bytes) {
        // Searches backwards for the mark that opens a page. For 1,000,000 bytes and a share of
        // 0.5, it takes the last mark at or before byte 500,000. What is left consists of whole
        // pages, so the missing last page is the sole sign of the cut. Without a mark the file
        // would come back unchanged.
        return bytes.substr(0,
                            bytes.rfind("OggS", static_cast<std::size_t>(share * static_cast<double>(bytes.size()))));
    };
}

/// A PNG whose header says it is that large.
Edit ClaimSize(std::uint32_t width, std::uint32_t height) {
    return [width, height](std::string bytes) {
        // A PNG has 8 bytes of signature, then the length and the type of its first chunk with 4
        // bytes each, and then the width. The height follows 4 bytes later.
        constexpr std::size_t SIZE_IN_HEADER = 16;
        for (int at = 0; at < 4; ++at) {
            // PNG numbers have their highest byte first: 4097 is written as 0, 0, 16, 1. The shift
            // goes 24, 16, 8, 0 as `at` runs from 0 to 3.
            bytes[SIZE_IN_HEADER + at] = static_cast<char>(width >> (24 - 8 * at));
            bytes[SIZE_IN_HEADER + 4 + at] = static_cast<char>(height >> (24 - 8 * at));
        }
        return bytes;
    };
}

/// A picture of that size, as a PNG file.
std::string Png(int width, int height) {
    const test::TemporaryFolder folder;
    const auto file = folder.Path() / "picture.png";
    platform::Picture({width, height}).SavePng(file);
    std::ostringstream bytes;
    // Read in binary mode and into memory, because the folder object that holds the file goes out
    // of scope with this call.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

// Each edit damages one shipped file. The data check must give one line for it, and the game's
// constructor must throw with the same line, unless the damage shows up on decoding alone.
TEST(Validation, DecodesEveryPictureSoundVideoModelAndFontAndTheGameRefusesWhatIsNotWholeAtStart) {
    struct Case {
        std::string file;
        Edit edit;
        std::string line;
        /// What only decoding tells, the start-up leaves to the data check.
        bool isRefusedAtStart = true;
    };
    // Ignores the shipped bytes and gives these instead.
    const auto replaceWith = [](std::string bytes) { return [bytes](const std::string&) { return bytes; }; };
    const std::string coin = "sprites/icons/coin.png";
    const std::string sound = "sounds/attack_1.ogg";
    const std::string model = "models/actors/crab.glb";
    // The byte positions follow from the formats. A PNG's signature takes 8 bytes and its header
    // chunk 25, so the picture data starts at byte 33. The shipped raid music is 1,202,068 bytes
    // long, so the filler appended to it begins at that very byte. Garbling the middle of a file
    // keeps its framing whole, which is why those cases are not refused at the start.
    const std::vector<Case> cases{
        {coin, FirstHalf, coin + ": it is cut: its IDAT chunk at byte 33 runs past its end"},
        {coin, ClaimSize(16384, 16384), coin + ": the picture is 16384x16384 pixels: a side must be 1 to 4096"},
        {coin, ClaimSize(4097, 160), coin + ": the picture is 4097x160 pixels: a side must be 1 to 4096"},
        {coin, ClaimSize(0x80000000, 160), coin + ": the picture is -2147483648x160 pixels: a side must be 1 to 4096"},
        {coin, replaceWith(Png(150, 160)),
         coin + ": the picture is 150x160 pixels, and sprites/icons.json says 160x160"},
        {coin, Garble(1000, 2000), coin + ": not a PNG file", false},
        {"icon.png", replaceWith(""), "icon.png: it is not a PNG file"},
        {sound, replaceWith(""), sound + ": it is empty"},
        {sound, FirstHalf, sound + ": it is cut: "},
        {sound, Garble(0, 4), sound + ": it is not an Ogg file from byte 0 on"},
        {"music/map.ogg", Garble(300'000, 100), "music/map.ogg: it decodes to ", false},
        {"music/raid.ogg", AtAPageBefore(0.5), "music/raid.ogg: it is cut: a stream has no last page"},
        {"music/raid.ogg", [](std::string bytes) { return bytes + std::string(100, '#'); },
         "music/raid.ogg: it is not an Ogg file from byte 1202068 on"},
        {"video/promo.ogv", FirstHalf, "video/promo.ogv: it is cut: "},
        {model, FirstHalf, model + ": it is cut or padded: it says it has "},
        {model, Garble(20, 8), model + ": ", false},
        {"fonts/korean.ttf", FirstHalf, "fonts/korean.ttf: it is cut: its "},
        {"fonts/latin.ttf", Garble(0, 4), "fonts/latin.ttf: it is not a TrueType or OpenType font"},
        {"templates/actors/Crab.json", replaceWith(std::string(200, '[') + std::string(200, ']')),
         "templates/actors/Crab.json: nested too deeply"},
        {"scenes/Raid.json", FirstHalf, "scenes/Raid.json: parse error"},
        {"i18n/de_locale_data.json", FirstHalf, "i18n/de_locale_data.json: parse error"},
        {"i18n/fi_locale_data.json", replaceWith(R"({"items": [{"k": "a", "v": "A"}, {"k": "a", "v": "B"}]})"),
         "i18n/fi_locale_data.json: The key \"a\" is repeated"},
    };
    for (const Case& each : cases) {
        test::FakeDevice device;
        device.extraAssets[each.file] = each.edit(*device.ReadAsset(each.file));
        EXPECT_THAT(ValidateGame(device), ElementsAre(StartsWith(each.line))) << each.line;
        if (each.isRefusedAtStart) {
            // Constructing the game is enough, as the refusal is thrown from there. The line end
            // in front of the expected text makes sure that it begins a line of its own in the
            // message.
            EXPECT_THAT([&] { Game game(device); },
                        testing::ThrowsMessage<core::DataError>(HasSubstr("\n" + each.line)))
                << each.line;
        }
    }

    // Pictures that a phone takes, and a sprite's picture that no list names, pass.
    test::FakeDevice device;
    // 4096 is the largest side allowed, one less than the 4097 refused above, and 1 is the
    // smallest. Both are tried as width and as height.
    device.extraAssets["sprites/icons/wide.png"] = Png(4096, 1);
    device.extraAssets["sprites/tall.png"] = Png(1, 4096);
    EXPECT_THAT(ValidateGame(device), testing::IsEmpty());
}

/// A real locale with one key's text changed by `change`, which removes the key when it gives none.
Edit EditText(std::string key, std::function<std::optional<std::string>(std::string)> change) {
    // Both arguments are captured by value, since the Edit outlives this call.
    return [key, change](const std::string& bytes) {
        auto locale = nlohmann::json::parse(bytes);
        auto& items = locale["items"];
        for (auto item = items.begin(); item != items.end(); ++item) {
            // Stops at the first entry with the key and returns, so the loop does not go on with
            // an iterator that `erase` has made invalid.
            if ((*item)["k"] == key) {
                if (const auto text = change((*item)["v"].get<std::string>())) {
                    (*item)["v"] = *text;
                } else {
                    items.erase(item);
                }
                return locale.dump();
            }
        }
        // The key was not found, so it is added at the end with what `change` makes of an empty
        // text. `change` must give a text here, so Without may be used just for keys that the
        // locale has.
        items.push_back({{"k", key}, {"v", *change("")}});
        return locale.dump();
    };
}

Edit Without(std::string key) {
    // Giving no text is what tells EditText to remove the entry.
    return EditText(std::move(key), [](const std::string&) { return std::nullopt; });
}

Edit Replacing(std::string key, std::string part, std::string by) {
    return EditText(std::move(key), [part, by](std::string text) {
        // Changes the first occurrence alone. Taking "}" out of "{0:###.#M}" leaves "{0:###.#M", a
        // placeholder that never closes. A text without the part stays as it is.
        const auto at = text.find(part);
        return at == std::string::npos ? text : text.replace(at, part.size(), by);
    });
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A line end at the close of the text adds no empty line: "a\nb\n" gives "a" and "b".
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Follows a damaged locale through the data check and then through a start of the game. Faulty
// texts are worth one warning and the game plays on, while a file that is no locale at all ends
// the start with an error.
TEST(Validation, TheGameNamesAtStartALocaleWhoseTextsThePlayerWouldMissAndPlaysOn) {
    struct Case {
        std::string locale;
        // Applied in order, each to the result of the one before.
        std::vector<Edit> edits;
        /// Among validate's lines; none for a sound locale.
        std::string line;
        /// The one line that the start-up writes for the file, and plays on; or the line among those of its refusal.
        std::string atStart;
        // Chooses how `atStart` is read: as a line of the error's message when set, or else as a
        // console warning.
        bool isRefused = false;
    };
    const auto file = [](const std::string& locale) { return "i18n/" + locale + "_locale_data.json"; };
    const auto in = [&](const std::string& locale, const std::string& fault) { return file(locale) + ": " + fault; };
    const auto replaceWith = [](std::string bytes) { return [bytes](const std::string&) { return bytes; }; };
    // Also the beginning of `lost`, which is the wording for the default locale. There the key's
    // absence shows by the translations that still have it.
    const std::string missing = "raid.goal.clearAllRooms is missing";
    const std::string wrongMarkup = "raid.level.info: its placeholders and tags must be [{0}]";
    const std::string wrongTags = "sdk.banner.dragon: its placeholders and tags must be [</color> <color=#ffb01e>]";
    const std::string badFormat = "locale.number.millionsFormat: its format does not parse";
    const std::string lost = "raid.goal.clearAllRooms is missing, though 9 of the 9 translations have it";
    // The data check is compared by the beginning of a line, the start-up by the whole. So the
    // Finnish case can leave the parser's explanation out of the first and demand it in the
    // second. The Korean case removes two keys: the start-up names one and adds "(and 1 more)".
    // The last Russian case moves and pads its placeholder, "{0,2}" for "{0}", which counts as the
    // same one.
    const std::vector<Case> cases{
        {"de", {Without("raid.goal.clearAllRooms")}, in("de", missing), in("de", missing)},
        {"ko",
         {Without("shop.title"), Without("raid.goal.clearAllRooms")},
         in("ko", missing),
         in("ko", missing + " (and 1 more)")},
        {"ru", {Replacing("raid.level.info", "{0}", "")}, in("ru", wrongMarkup), in("ru", wrongMarkup)},
        {"es", {Replacing("sdk.banner.dragon", "</color>", "</color")}, in("es", wrongTags), in("es", wrongTags)},
        {"fi",
         {Replacing("locale.number.millionsFormat", "}", "")},
         in("fi", badFormat),
         in("fi", badFormat + R"(: A brace in "{0:###.#M" is not part of a placeholder)")},
        {"it", {replaceWith(R"({"items": []})")}, in("it", "it has no texts"), in("it", "it has no texts")},
        {"en", {replaceWith(R"({"items": []})")}, in("en", "it has no texts"), in("en", "it has no texts")},
        // The text of a key that only a translation has is never shown, but the key is misspelt or left over.
        {"fr",
         {EditText("raid.goal.clearAllRoom", [](const std::string&) { return "Videz les salles"; })},
         in("fr", "raid.goal.clearAllRoom: it is not in the default locale"),
         in("fr", "raid.goal.clearAllRoom: it is not in the default locale")},
        // A key that the translations have and the default locale lacks was lost from it, and its players read it.
        {"en", {Without("raid.goal.clearAllRooms")}, in("en", lost), in("en", lost)},
        // What is no locale file at all stops the start.
        {"jp",
         {replaceWith("{}")},
         in("jp", R"(the field "items" is missing)"),
         in("jp", R"(the field "items" is missing)"),
         true},
        // A translation puts its placeholders where its language wants them.
        {"ru", {Replacing("raid.level.info", "Рейд {0}", "{0,2}-й рейд")}, "", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.locale + ": " + each.line);
        // A new game for each case, so that neither files nor warnings carry over.
        test::GameDriver game;
        std::string bytes = *game.device.ReadAsset(file(each.locale));
        for (const Edit& edit : each.edits) {
            bytes = edit(bytes);
        }
        game.device.extraAssets[file(each.locale)] = bytes;
        // Checked before the start, on the same device and so with the same damaged file.
        const Problems problems = ValidateGame(game.device);
        if (each.line.empty()) {
            EXPECT_THAT(problems, IsEmpty());
        } else {
            EXPECT_THAT(problems, Contains(StartsWith(each.line)));
        }
        if (each.isRefused) {
            // The message holds several lines, so it is split and one of them must equal the
            // expected text in full.
            EXPECT_THAT([&] { game.Launch(); },
                        testing::ThrowsMessage<core::DataError>(testing::ResultOf(LinesOf, Contains(each.atStart))));
            // The launch threw, so there is no running game whose warnings could be looked at.
            continue;
        }
        // The result is dropped on purpose: warnings written up to now must not be counted with
        // those of the start.
        game.device.TakeConsole(engine::Severity::WARNING);
        game.StartWithoutScene();
        const auto warnings = game.device.TakeConsole(engine::Severity::WARNING);
        // Warnings about other things are let through; those that begin with the locale folder are
        // counted.
        const auto ofLocales =
            std::ranges::count_if(warnings, [](const std::string& line) { return line.starts_with("i18n/"); });
        if (each.atStart.empty()) {
            EXPECT_EQ(ofLocales, 0);
        } else {
            EXPECT_THAT(warnings, Contains(each.atStart));
            // One line for the file however many of its texts are at fault, so the two keys
            // missing in the Korean case must not give two warnings.
            EXPECT_EQ(ofLocales, 1);
        }
    }
}

} // namespace

} // namespace tarnwick::vyk
