#include "app/validation/Validation.h"
#include "app/Game.h"
#include "app/GameTypes.h"
#include "platform/gl/Picture.h"
#include "support/FakeDevice.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace tarnwick::vyk {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Validation, ReportsEveryBrokenFileAtOnce) {
    struct Case {
        std::string file;
        std::string text;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"data/broken.json", R"({"Trinket": {"type": "GameItemSO", "colour": 1}})", "Trinket.colour"},
        {"scenes/Broken.json", R"({"components": {"Teapot": {}}})", "Teapot"},
        {"templates/Unused.json", R"({"model": "props/kettle"})", "props/kettle"},
        {"i18n/aa_locale_data.json", R"({"items": [)", "i18n/aa_locale_data.json"},
        {"i18n/bb_locale_data.json", R"({"items": []})", "bb_locale_data.json: actor.bat.name is missing"},
        {"i18n/cc_locale_data.json", R"({"items": [{"k": "a", "v": "ᚠ"}]})", "no font has \"ᚠ\""},
        {"i18n/dd_locale_data.json", R"({"items": [{"k": "a"}, {"k": "a"}]})",
         "dd_locale_data.json: The key \"a\" is repeated"},
        {"i18n/ee_locale_data.json", R"({"items": []})", "ee_locale_data.json: is missing from Locales"},
        {"i18n/ff_locale_data.json", R"({"items": [{"k": "b", "v": "B"}]})", "b: it is not in the default locale"},
        {"i18n/gg_locale_data.json", R"({"items": [{"k": "raid.level.info", "v": "{1}"}]})", "tags must be [{0}]"},
        {"i18n/hh_locale_data.json", R"({"items": [{"k": "shop.title", "v": "<b>A</b>"}]})", "tags must be []"},
        {"i18n/ii_locale_data.json", R"({"items": [{"k": "locale.time.daysFormat", "v": "{0:D2"}]})",
         "daysFormat: its format does not parse"},
        {"templates/Sign.json", R"({"template": "ui/Label", "components": {"Text": {"text": "shop.titel"}}})",
         "Sign.json: the default locale has no shop.titel"},
    };
    test::FakeDevice device;
    for (const Case& each : cases) {
        device.extraAssets[each.file] = each.text;
    }
    const Problems problems = ValidateGame(device);
    for (const Case& each : cases) {
        EXPECT_TRUE(testing::Value(problems, Contains(HasSubstr(each.problem)))) << each.problem;
    }
}

TEST(Validation, RefusesAreasThatCannotBeShown) {
    test::FakeDevice device;
    device.extraAssets["templates/app/RaidViewFactories.json"] = R"({"components": {"TowerViewFactory": {},
        "SectionViewFactory": {"defaultSectionViewSet": {"sectionTemplates": ["Empty", "Empty", "Empty", "Empty"]}}}})";
    device.extraAssets["templates/Empty.json"] = "{}";
    auto settings = nlohmann::json::parse(*device.ReadAsset("data/application.json"));
    settings["ReleaseAppSettings"]["worldMapTemplate"] = "Empty";
    device.extraAssets["data/application.json"] = settings.dump();

    const Problems problems = ValidateGame(device);
    EXPECT_THAT(problems, Contains("CitadelArea: it has no section template for towers of 5 rooms a floor"));
    EXPECT_THAT(problems, Not(Contains(HasSubstr("BeachArea: it has no section template"))));
    EXPECT_THAT(problems, Contains(HasSubstr("BeachArea: it has no view in")));
}

/// The game's own data with one value changed.
void Patch(test::FakeDevice& device, const std::string& file, const std::string& pointer, nlohmann::json value) {
    auto data = nlohmann::json::parse(*device.ReadAsset(file));
    data[nlohmann::json::json_pointer(pointer)] = std::move(value);
    device.extraAssets[file] = data.dump();
}

TEST(Validation, NamesEachValueThatTheRulesCannotUseInOneLine) {
    struct Case {
        std::string file;
        std::string pointer;
        nlohmann::json value;
        std::string line;
    };
    const std::string hills = "data/areas/hills.json";
    const std::vector<Case> cases{
        // Sizes and counts that generation loops over, and the economy's amounts.
        {hills, "/HillsBarnShape/maxHeight", 100'000'000, "HillsBarnShape: maxHeight is 100000000, not 2 to 7"},
        {hills, "/HillsBarnShape/minWidth", 3, "HillsBarnShape: minWidth is above maxWidth"},
        {hills, "/HillsBarnShape/maxStartingSection", -2, "HillsBarnShape: maxStartingSection is -2, not -1 to 6"},
        {hills, "/HillsRaids/maxTowersPerRaid", 6, "HillsRaids: maxTowersPerRaid is 6, not 1 to 5"},
        {"data/generation.json", "/OneActor/maxActorsPerRoom", 100'000'000,
         "OneActor: maxActorsPerRoom is 100000000, not 0 to 3"},
        {"data/generation.json", "/OneOrTwoActors/minActorsPerRoom", -1,
         "OneOrTwoActors: minActorsPerRoom is -1, not 0 to 3"},
        {hills, "/HillsBarnHero/minHP", 0, "HillsBarnHero: minHP is 0, not 1 to 999999"},
        {hills, "/HillsBarnActors/settings", nlohmann::json::array(), "HillsBarnActors: settings is empty"},
        {hills, "/HillsBarnActors/settings/1/v/maxActorsPerTower", -2,
         "HillsBarnActors: settings[1].v.maxActorsPerTower is -2, not 0 to 105"},
        {hills, "/HillsBarnActors/settings/0/v/minHPRate", 95,
         "HillsBarnActors: settings[0].v.minHPRate is above maxHPRate"},
        {hills, "/HillsBarnActors/settings/1/v/minActorsPerRoom", 2,
         "HillsBarnActors: settings[1].v.minActorsPerRoom is above maxActorsPerRoom"},
        {hills, "/HillsBarnActors/settings/0/v/minPrecedingActorsPerRoom", -2,
         "HillsBarnActors: settings[0].v.minPrecedingActorsPerRoom is -2, not -1 to 2"},
        {"data/areas/citadel.json", "/CitadelArmouryActors/settings/5/v/maxHPRate", 3,
         "CitadelArmouryActors: settings[5].v.maxHPRate must equal minHPRate: the rate of a fixed factor is the factor "
         "itself"},
        {hills, "/HillsSettings/raidCost/0/v", -1, "HillsSettings: raidCost[0].v is -1, not 0 to 999999"},
        {hills, "/HillsSettings/upgradeCost/0/v", 300'000,
         "HillsSettings: upgradeCost[0].v is 300000, not 0 to 249999 for 4 times as much"},
        {hills, "/HillsSettings/maxSeed", 1'000'000, "HillsSettings: maxSeed is 1000000, not 0 to 100"},
        {"data/application.json", "/ReleaseAppSettings/maxPlayerEnergy", 0,
         "ReleaseAppSettings: maxPlayerEnergy is 0, not 1 to 999999"},
        {"data/areas/harbour.json", "/TutorialRaid/raid/towers/0/sections/0/rooms/0/actors/0/hp", 0,
         "TutorialRaid: raid.towers[0].sections[0].rooms[0].actors[0].hp is 0, not 1 to 999999"},
        // An asset that cannot be made, and of which only that is said.
        {"data/operations.json", "/AddIfLess/type", "AddIfLessOperation",
         "AddIfLess.type: unknown type \"AddIfLessOperation\""},
    };
    // The game's start-up reads the data in the same way, and stops at the same lines.
    for (const Case& each : cases) {
        test::FakeDevice device;
        Patch(device, each.file, each.pointer, each.value);
        engine::Engine engine(device, GameTypes());
        EXPECT_THAT(engine.Data.Load(), ElementsAre(each.file + ": " + each.line)) << each.pointer;
    }
}

TEST(Validation, NamesAFileThatIsMissingOrBrokenAndNothingThatFollows) {
    using Change = std::function<void(test::FakeDevice&)>;
    const auto remove = [](std::string file) {
        return [file](test::FakeDevice& device) { device.removedAssets.insert(file); };
    };
    const auto write = [](std::string file, std::string text) {
        return [file, text](test::FakeDevice& device) { device.extraAssets[file] = text; };
    };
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
    sprites.erase("pill_dark");
    write("sprites/ui.json", sprites.dump())(device);
    EXPECT_THAT(ValidateGame(device), ElementsAre(AllOf(HasSubstr(R"(: there is no sprite "ui/pill_dark" (and in )"),
                                                        EndsWith(" more places)"))))
        << "a sprite that many templates use";
}

/// The bytes of a real file, changed.
using Edit = std::function<std::string(std::string bytes)>;

std::string FirstHalf(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

/// Overwrites that many bytes from that place on.
Edit Garble(std::size_t at, std::size_t count) {
    return [at, count](std::string bytes) { return bytes.replace(at, count, count, '#'); };
}

/// A PNG whose header says it is that large.
Edit ClaimSize(std::uint32_t width, std::uint32_t height) {
    return [width, height](std::string bytes) {
        constexpr std::size_t SIZE_IN_HEADER = 16;
        for (int at = 0; at < 4; ++at) {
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
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

TEST(Validation, DecodesEveryPictureSoundVideoModelAndFontAndTheGameRefusesWhatIsNotWholeAtStart) {
    struct Case {
        std::string file;
        Edit edit;
        std::string line;
        /// What only decoding tells, the start-up leaves to the data check.
        bool isRefusedAtStart = true;
    };
    const auto replaceWith = [](std::string bytes) { return [bytes](const std::string&) { return bytes; }; };
    const std::string coin = "sprites/icons/coin.png";
    const std::string sound = "sounds/attack_1.ogg";
    const std::string model = "models/actors/crab.glb";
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
            EXPECT_THAT([&] { Game game(device); },
                        testing::ThrowsMessage<core::DataError>(HasSubstr("\n" + each.line)))
                << each.line;
        }
    }

    // Pictures that a phone takes, and a sprite's picture that no list names, pass.
    test::FakeDevice device;
    device.extraAssets["sprites/icons/wide.png"] = Png(4096, 1);
    device.extraAssets["sprites/tall.png"] = Png(1, 4096);
    EXPECT_THAT(ValidateGame(device), testing::IsEmpty());
}

} // namespace

} // namespace tarnwick::vyk
