/*
 * Checks what the UI hands to the renderer, by building a whole frame in memory and looking at its
 * quads, batches and styles. Each test starts a canvas from JSON, paints, changes something by a
 * component, a touch or time, and paints again. Screen canvases land in the overlay, world
 * canvases in the labels of the camera's view. A quad has four vertices, hence the sizes written
 * as a count times 4.
 */
#include "engine/render/DrawList.h"
#include "engine/render/ViewBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITest.h"
#include "engine/ui/VideoPlayer.h"

namespace tarnwick::engine {
namespace {

class PaintTest : public UITest {
protected:
    static DrawList Paint() {
        DrawList frame;
        BuildView(frame.view);
        UISystem::Current().Draw(frame);
        return frame;
    }
};

TEST_F(PaintTest, AFillCutsANineSliceWithoutSqueezingIt) {
    StartCanvas(R"({"name": "Bar", "components": {"RectTransform": {"anchor": "bottom-left", "size": [400, 132]},
        "Image": {"sprite": "ui/button_blue"}, "CanvasGroup": {"alpha": 0.2}}})");
    EXPECT_EQ(Paint().overlay.vertices.size(), 9 * 4);

    // A fill of 0.05 leaves 0.05 * 400 = 20 units of the bar. That cut falls within the left
    // border, so three of the nine quads remain. The last vertex samples the sprite at 20 / 132,
    // so the border is cut off rather than squeezed into 20 units. The alpha is 0.2 * 255 = 51.
    Get<Image>("Bar").FillAmount = 0.05F;
    const auto vertices = Paint().overlay.vertices;
    ASSERT_EQ(vertices.size(), 3 * 4);
    EXPECT_NEAR(vertices.back().position.x, 20, 0.01F);
    EXPECT_NEAR(vertices.back().uv.x, 20.0F / 132, 0.001F);
    EXPECT_EQ(vertices.back().color.a, 51);
}

TEST_F(PaintTest, AHeldButtonShowsItsPressedSpriteAndItsLabelSinks) {
    StartCanvas(R"({"name": "Button", "components": {"RectTransform": {}, "Image": {"sprite": "ui/button_blue"},
        "Text": {"text": "Go", "outline": 0.1, "lip": 0.05}, "Button": {}}})");
    const QuadList before = Paint().overlay;
    Touch(TouchEvent::Phase::DOWN, {540, 1170});
    const QuadList held = Paint().overlay;
    ASSERT_EQ(held.batches.size(), 2);
    // The image is drawn before the label, so batch 0 and the front vertex belong to the image,
    // and the back vertex to the label.
    EXPECT_EQ(held.batches[0].style.texture, &engine->Assets.FindSprite("ui/button_blue_pressed")->texture);
    EXPECT_EQ(held.vertices.front().position, before.vertices.front().position);
    EXPECT_LT(held.vertices.back().position.y, before.vertices.back().position.y);
    // The pressed sprite is only painted: the Image keeps its own, which is what the lift goes
    // back to.
    EXPECT_EQ(Get<Image>("Button").GetSprite()->name, "ui/button_blue");

    Touch(TouchEvent::Phase::UP, {540, 1170});
    EXPECT_EQ(Paint().overlay.batches[0].style, before.batches[0].style);
}

TEST_F(PaintTest, TextsAreDrawnTogetherUnlessASpriteCoversOne) {
    const std::string label = R"("components": {"RectTransform": {"size": 100}, "Image": {}, "Text": {"text": "7"}}})";
    StartCanvas("{" + label + R"(, {"name": "Second", "position": [200, 0, 0], )" + label);
    // At 200 apart, squares of 100 don't overlap, so both images share a batch and both texts
    // another. At 20 apart the second image covers the first text, and image, text, image, text
    // must stay in that order.
    EXPECT_EQ(Paint().overlay.batches.size(), 2);
    Object("Second").SetLocalPosition({20, 0, 0});
    EXPECT_EQ(Paint().overlay.batches.size(), 4);
}

TEST_F(PaintTest, WorldCanvasesAreCulledAndDrawnFromFarToNear) {
    const auto label = [](const std::string& position, const std::string& more = "") {
        return R"(, {"scale": 0.01, "position": )" + position +
               R"(, "components": {"Image": {}, "Canvas": {"worldSpace": true, "size": 100)" + more + "}}}";
    };
    Start(R"({"children": [{"components": {"Camera": {}}})" + label("[0, 0, 10]") + label("[0, 0, 20]") +
          label("[50, 0, 10]") + label("[0, 0, 30]", R"(, "onTop": true)") + "]}");
    RunFrames();
    const CameraView view = Paint().view.value();
    // The canvas at x = 50 is out of sight and the one on top is kept apart, which leaves two, the
    // farther first.
    ASSERT_EQ(view.labels.vertices.size(), 2 * 4);
    EXPECT_FLOAT_EQ(view.labels.vertices.front().position.z, 20);
    EXPECT_EQ(view.topLabels.vertices.size(), 4);
}

TEST_F(PaintTest, AVideoShowsFromPlayAndEndsOnce) {
    StartCanvas(R"({"name": "Video", "components": {"RectTransform": {"size": 100}, "VideoPlayer": {}}})");
    auto& player = Get<VideoPlayer>("Video");
    int endings = 0;
    player.Finished.Subscribe(scene.Get(), [&] { ++endings; });
    EXPECT_TRUE(Paint().overlay.vertices.empty());
    player.Play();
    RunSeconds(0.5F);
    EXPECT_EQ(Paint().overlay.vertices.size(), 4);
    EXPECT_EQ(endings, 0);
    RunSeconds(2);
    EXPECT_EQ(endings, 1);
}

} // namespace
} // namespace tarnwick::engine
