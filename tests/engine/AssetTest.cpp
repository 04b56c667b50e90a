/*
 * Feeds scenes, templates and data files written as JSON strings through the engine and checks
 * both what they build and how they fail. The Assets fixture registers a data type and a component
 * and puts two templates on the test device before a test calls Start. Scene tests look at the
 * resulting objects or at the error thrown, while the data test goes through LoadData, which hands
 * back a list of problems.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRoot.h"
#include "engine/scene/CallList.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tarnwick::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Recipe : core::DataAsset {
    void Fields(core::FieldTable& fields) override { fields("next", next)("icon", icon)("servings", servings); }
    void Validate(std::vector<std::string>& problems) const override {
        if (servings < 0) {
            problems.emplace_back("negative servings");
        }
    }

    const Recipe* next = nullptr;
    const Sprite* icon = nullptr;
    int servings = 0;
};

struct Bell : Component {
    void Fields(core::FieldTable& fields) override {
        fields("other", other)("rings", rings)("pitch", pitch)("then", then);
    }
    // Offers Ring under a name, which is what lets a call list in a scene say Top:Ring.
    void Calls(CallTable& calls) override { calls("Ring", this, &Bell::Ring); }
    void Ring() { ++rings; }

    Handle<Bell> other;
    int rings = 0;
    int pitch = 0;
    CallList then;
};

struct Assets : test::EngineTest {
    Assets() {
        types.assets.Add<Recipe>();
        types.components.Add<Bell>();
        device.extraAssets["templates/Loop.json"] = R"({"children": [{"template": "Loop"}]})";
        // Both other and then name Top, an object inside the template, so a copy has to find its
        // own Top and not that of another copy.
        device.extraAssets["templates/Tower.json"] = R"({
            "components": {"Bell": {"other": "Top", "then": ["Top:Ring"]}},
            "children": [{"name": "Top", "model": "actors/slime", "components": {"Bell": {"rings": 1, "pitch": 2}}}]})";
    }

    std::vector<std::string> LoadData(const std::string& first, const std::string& second) {
        // A new engine for each call keeps the names loaded by one call from clashing with those
        // of the next.
        Engine loader(device, types);
        return loader.Data.Load({{"a.json", first}, {"b.json", second}});
    }
};

TEST_F(Assets, TemplatesAreOverriddenFieldByFieldAndReferToTheirOwnObjects) {
    Start(R"({"children": [{"name": "A", "template": "Tower"}, {"name": "B", "template": "Tower", "overrides": {
        "Top": {"model": "heroes/scout", "components": {"Bell": {"rings": 10}}}, "Badge": {"active": false}}}]})");
    // B's list rings B's own Top: the overridden 10 becomes 11, while A's Top stays at the
    // template's 1. The override names rings alone, so pitch keeps its 2.
    Get<Bell>("B").then();

    EXPECT_EQ(Get<Bell>("A").other->rings, 1);
    EXPECT_EQ(Get<Bell>("B").other->rings, 11);
    EXPECT_EQ(Get<Bell>("B/Top").pitch, 2);
    EXPECT_TRUE(Object("A/Badge").IsActiveSelf());
    EXPECT_FALSE(Object("B/Badge").IsActiveSelf());
    EXPECT_GT(Object("B").GetComponentsInChildren<MeshRenderer>().size(),
              Object("A").GetComponentsInChildren<MeshRenderer>().size());
}

TEST_F(Assets, ANodeOfAModelTakesAModelOfItsOwnAndKeepsItsChildren) {
    device.extraAssets["templates/Crowned.json"] =
        R"({"model": "heroes/scout", "overrides": {"Head": {"model": "actors/slime"}}})";
    Start(R"({"children": [{"name": "Hero", "template": "Crowned", "overrides": {"Head": {"model": "props/coin"}}}]})");

    // The scene's coin wins over the template's slime. Head then has two children, Eyes from the
    // scout and Mesh from the coin, and a ModelRoot lists the nodes of its own model.
    EXPECT_EQ(Object("Head").ChildCount(), 2);
    EXPECT_THAT(Get<ModelRoot>("Head").Nodes, ElementsAre(Object("Head").Find("Mesh")));
    EXPECT_THAT(Get<ModelRoot>("Hero").Nodes, testing::Contains(Object("Head").Find("Eyes")));
}

TEST_F(Assets, ABrokenSceneGivesOneLineWithTheFileAndThePath) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"positon": 1}]})", "scenes/Test.json: children[0].positon: unknown field"},
        {R"({"components": {"Gong": {}}})", "scenes/Test.json: Test.Gong: unknown component"},
        {R"({"children": [{"name": "A", "components": {"Bell": {"ring": 1}}}]})", "Test/A.Bell.ring: unknown field"},
        {R"({"components": {"Bell": {"other": "Z"}}})", "Test.Bell.other: there is no object \"Z\""},
        {R"({"components": {"Bell": {"then": ["Toll"]}}})", "Test.Bell.then[0]: no component of Test offers \"Toll\""},
        {R"({"components": {"Animator": {}}})", "Test.Animator: an animator needs a model"},
        {R"({"template": "Nope"})", "template: there is no template \"Nope\""},
        {R"({"template": "Loop"})", "templates/Loop.json: the template contains itself"},
        {R"({"model": "nope"})", "Test.model: models/nope.glb: the file is missing"},
        {R"({"overrides": {"Z": {}}})", "overrides.Z: there is no such object"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { Start(broken.first); }, testing::ThrowsMessage<core::DataError>(HasSubstr(broken.second)));
        // A load that fails part way must leave no half-built scene behind.
        EXPECT_TRUE(engine->Scenes.Roots().empty());
    }
}

TEST_F(Assets, DataReferencesCrossFilesAndEveryErrorIsReported) {
    // Soup and Pie name each other across the two files, so references can't be resolved until
    // both files are read.
    EXPECT_THAT(LoadData(R"({"Soup": {"type": "Recipe", "next": "Pie", "icon": "icons/coin"}})",
                         R"({"Pie": {"type": "Recipe", "next": "Soup", "servings": -1}})"),
                ElementsAre("b.json: Pie: negative servings"));
    // Bad types and repeated names come first in the list and bad references after them, because
    // references wait until the names of both files are known.
    EXPECT_THAT(LoadData(R"({"Soup": {"type": "Recipe", "next": "Tart"}, "Jam": {"type": "Jar"}})",
                         R"({"Soup": {"type": "Recipe"}, "Pie": {"type": "Recipe", "icon": "icons/pie"}})"),
                ElementsAre("a.json: Jam.type: unknown type \"Jar\"", "b.json: Soup: another asset has this name",
                            "a.json: Soup.next: there is no asset \"Tart\"",
                            "b.json: Pie.icon: there is no sprite \"icons/pie\""));
}

} // namespace
} // namespace tarnwick::engine
