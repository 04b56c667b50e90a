#include "app/validation/Validation.h"
#include "support/FakeDevice.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tarnwick::vyk {

namespace {

using testing::Contains;
using testing::HasSubstr;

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
        {"i18n/dd_locale_data.json", R"({"items": [{"k": "a"}, {"k": "a"}]})", "a is there twice"},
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

} // namespace

} // namespace tarnwick::vyk
