/*
 * Builds small canvases from JSON and compares where rectangles land, written as left, bottom,
 * right, top in screen pixels with y upwards. Box writes one object with a RectTransform,
 * StartCanvas sets the scene up, and ExpectAt or ScreenRect looks at the result. The numbers rest
 * on a starting screen of 1080 by 2340.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITest.h"

namespace tarnwick::engine {
namespace {

using LayoutTest = UITest;

// The rect text is pasted between the braces as it stands, so it holds whole JSON fields, and an
// empty one gives a plain RectTransform.
std::string Box(const std::string& name, const std::string& rect) {
    return R"({"name": ")" + name + R"(", "components": {"RectTransform": {)" + rect + "}}}";
}

TEST_F(LayoutTest, AnchorsPlaceARectangle) {
    // The pivot follows the anchor unless it is given: the fourth case puts the centre on the top
    // edge, so half the box is outside. In maxSize a 0 sets no limit, while 500 narrows the
    // stretched 1080 to 290 to 790, centred.
    const std::vector<std::pair<std::string, Vec4>> cases{
        {R"("size": [200, 100])", {440, 1120, 640, 1220}},
        {R"("anchor": "top-left", "margin": 20, "size": 100)", {20, 2220, 120, 2320}},
        {R"("anchor": "bottom-right", "position": [-10, 30], "size": 100)", {970, 30, 1070, 130}},
        {R"("anchor": "top", "pivot": "center", "size": 100)", {490, 2290, 590, 2390}},
        {R"("anchor": "stretch", "margin": [1, 2, 3, 4])", {1, 2, 1077, 2336}},
        {R"("anchor": "stretch-bottom", "height": 50, "maxSize": [500, 0])", {290, 0, 790, 50}},
        {R"("anchor": [0.5, 0, 1, 0.5])", {540, 0, 1080, 1170}},
    };
    for (const auto& [rect, edges] : cases) {
        SCOPED_TRACE(rect);
        StartCanvas(Box("Box", rect));
        ExpectAt("Box", edges);
    }
}

TEST_F(LayoutTest, TheCanvasFollowsTheScreenAndTheSafeArea) {
    StartCanvas(R"({"name": "Safe", "components": {"SafeArea": {}}, "children": [)" +
                Box("Corner", R"("anchor": "top-right", "size": 100)") + "]}");
    device.SetScreenSize({1755 / 2.0F, 1170});
    RunFrames();
    // The canvas takes the smaller of its two ratios to 1080 by 2340. Here 1170 / 2340 = 0.5 wins
    // over 0.81, so 100 units are 50 pixels.
    ExpectAt("Corner", {827.5F, 1120, 877.5F, 1170});

    device.SetScreenSize({540, 1260});
    RunFrames();
    device.screen.safeArea.max.y -= 40;
    RunFrames();
    ExpectAt("Corner", {490, 1170, 540, 1220});
}

TEST_F(LayoutTest, AMoveOfTheObjectOutlastsTheNextLayout) {
    StartCanvas(Box("Box", R"("anchor": "top", "size": 100)"));
    auto& box = Get<RectTransform>("Box");
    box.Object().SetPosition({100, 200, 0});
    box.Invalidate();
    ExpectAt("Box", {50, 150, 150, 250});
    // SetPosition placed the centre, but the anchored position runs from the anchor at (540, 2340)
    // to the pivot, the middle of the top edge at (100, 250).
    EXPECT_EQ(box.AnchoredPosition(), Vec2(-440, -2090));

    box.SetAnchoredPosition({0, 0});
    ExpectAt("Box", {490, 2240, 590, 2340});
}

TEST_F(LayoutTest, AHiddenPanelFitsItsTextAndItsActiveChildren) {
    StartCanvas(R"({"name": "Panel", "active": false, "components": {
        "RectTransform": {"width": 300}, "ColumnLayout": {"padding": 10, "spacing": 5}}, "children": [
        {"name": "Label", "components": {"RectTransform": {}, "Text": {"size": 50, "text": "One"}}},)" +
                Box("First", R"("size": 100)") + "," + Box("Second", R"("size": 40)") + "]}");
    const auto height = [&] { return Get<RectTransform>("Panel").LocalRect().Size().y; };
    // Padding twice, one line of text at 60, then the two boxes with the spacing before them. The
    // panel is hidden all along, so asking for its height must be enough to work it out.
    EXPECT_FLOAT_EQ(height(), 20 + 60 + 105 + 45);
    Get<Text>("Label").SetText("Twelve eleven");
    EXPECT_FLOAT_EQ(height(), 20 + 120 + 105 + 45);
    Object("First").SetActive(false);
    EXPECT_FLOAT_EQ(height(), 20 + 120 + 45);

    Object("Label").SetAsLastSibling();
    EXPECT_GT(ScreenRect("Second").min.y, ScreenRect("Label").max.y);
    Object("Second").Destroy();
    EXPECT_FLOAT_EQ(height(), 20 + 120);
}

TEST_F(LayoutTest, ARowSharesOutSpareRoomAndSqueezesOnlyText) {
    StartCanvas(R"({"components": {"RectTransform": {"anchor": "bottom-left", "size": [500, 100]},
        "RowLayout": {"spacing": 10, "fill": true}}, "children": [)" +
                Box("Icon", R"("size": 80)") + "," + Box("Rest", R"("grow": 1)") + R"(,
        {"name": "Label", "active": false,
         "components": {"RectTransform": {}, "Text": {"text": "Too long for this row", "wrap": false}}}]})");
    ExpectAt("Rest", {90, 0, 500, 100});

    Object("Rest").SetActive(false);
    Object("Label").SetActive(true);
    // The icon keeps its 80 and is centred in the height of 100. The label gets the 500 - 80 - 10
    // = 410 that remain and shrinks its letters to fit.
    ExpectAt("Icon", {0, 10, 80, 90});
    ExpectAt("Label", {90, 0, 500, 100});
    EXPECT_LT(Get<Text>("Label").FittedSize(), 40);
    EXPECT_FALSE(Get<Text>("Label").Overflows());
}

TEST_F(LayoutTest, AGridWrapsAndCentresItsLastRow) {
    StartCanvas(R"({"components": {"RectTransform": {"anchor": "bottom-left", "width": 210},
        "GridLayout": {"cell": [100, 50], "spacing": 10}}, "children": [)" +
                Box("A", "") + "," + Box("B", "") + "," + Box("C", "") + "]}");
    // Two cells and their spacing fill 210 exactly, so C wraps. Two rows make the height 110, and
    // C alone is centred at (210 - 100) / 2 = 55.
    ExpectAt("B", {110, 60, 210, 110});
    ExpectAt("C", {55, 0, 155, 50});
}

TEST_F(LayoutTest, ASliderSizesItsFill) {
    StartCanvas(R"({"name": "Bar", "components": {"RectTransform": {"anchor": "bottom-left", "size": [400, 40]},
        "Slider": {"fill": "Fill"}}, "children": [{"name": "Fill", "components": {
        "RectTransform": {"anchor": "stretch", "margin": 6}, "Image": {"sprite": "ui/bar_fill_green"}}}]})");
    // The value moves the right end of the fill's room, and the margins come off after that. At 0
    // they would leave -12, so the width stops at 0; at 0.5 the right edge is 200 - 6 = 194.
    EXPECT_EQ(ScreenRect("Fill").Size().x, 0);
    Get<Slider>("Bar").SetValue(0.5F);
    ExpectAt("Fill", {6, 6, 194, 34});
    Tap({390, 20});
    // The tap changes nothing until the slider is interactable; then x 100 of 400 gives 0.25.
    EXPECT_EQ(Get<Slider>("Bar").Value(), 0.5F);
    Get<Slider>("Bar").Interactable = true;
    Tap({100, 20});
    EXPECT_FLOAT_EQ(Get<Slider>("Bar").Value(), 0.25F);
}

TEST_F(LayoutTest, MistakesInTheSceneFailItsLoad) {
    for (const char* components :
         {R"("Image": {})", R"("RectTransform": {}, "Canvas": {})", R"("RectTransform": {"anchor": "middle"})"}) {
        EXPECT_THROW(StartCanvas(R"({"components": {)" + std::string(components) + "}}"), core::DataError);
    }
}

} // namespace
} // namespace tarnwick::engine
