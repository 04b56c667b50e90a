/*
 * Sends fingers and keys through the fake device and checks which UI objects hear of them. A
 * Listener in the JSON writes down its pointer events in order, and Heard() returns and clears
 * that record, so each expectation covers only what happened since the last one. The canvas is
 * 1080 by 2340 units, one to a pixel, so distances in the tests can be compared directly with the
 * sizes in the JSON.
 */
#include "engine/input/Gestures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UITest.h"

namespace tarnwick::engine {
namespace {

using Phase = TouchEvent::Phase;
// The centre of the screen, where an object without an anchor or position of its own lies.
constexpr Vec2 MIDDLE{540, 1170};

/// Writes down what it hears.
class Listener : public Component, public IPointerHandler {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override { heard += "down "; }
    void OnPointerUp(const PointerEvent& /*event*/) override { heard += "up "; }
    void OnPointerExit(const PointerEvent& /*event*/) override { heard += "exit "; }
    void OnPointerClick(const PointerEvent& /*event*/) override { heard += "click "; }

    std::string heard;
};

class TouchTest : public UITest {
protected:
    // The type has to be known before a test starts a scene whose JSON names "Listener".
    TouchTest() { types.components.Add<Listener>(); }

    std::string Heard(std::string_view path) const { return std::exchange(Get<Listener>(path).heard, ""); }

    // Moves over three quarters of the way; the last quarter is covered by the closing event
    // itself, which comes at `to`.
    void Stroke(Vec2 from, Vec2 to, Phase end = Phase::UP) {
        Touch(Phase::DOWN, from);
        for (const float share : {0.25F, 0.5F, 0.75F}) {
            Touch(Phase::MOVE, glm::mix(from, to, share));
        }
        Touch(end, to);
    }
};

TEST_F(TouchTest, AClickNeedsTheLiftOnTheSameObject) {
    StartCanvas(R"({"name": "Pad", "components": {"RectTransform": {"size": 200}, "Listener": {}}})");
    // The pad reaches 100 from the middle, so an offset of 50 stays on it. With 300, the move at
    // one quarter (75) is still inside and the one at half (150) is outside, which gives the exit.
    // The object that was pressed still hears the lift, but no click.
    Stroke(MIDDLE, MIDDLE + 50.0F);
    EXPECT_EQ(Heard("Pad"), "down up click ");
    Stroke(MIDDLE, MIDDLE + 300.0F);
    EXPECT_EQ(Heard("Pad"), "down exit up ");
    Stroke(MIDDLE, MIDDLE, Phase::CANCEL);
    EXPECT_EQ(Heard("Pad"), "down up ");

    Touch(Phase::DOWN, MIDDLE);
    // A finger that went down on the UI is withheld from the scene's gestures. Once the pad is
    // inactive, a touch at the same place counts as a scene finger.
    EXPECT_TRUE(engine->System<Gestures>().SceneFingers().empty());
    Object("Pad").SetActive(false);
    Touch(Phase::UP, MIDDLE);
    EXPECT_EQ(Heard("Pad"), "down up ");
    Touch(Phase::DOWN, MIDDLE);
    EXPECT_EQ(engine->System<Gestures>().SceneFingers().size(), 1);
}

TEST_F(TouchTest, OnlyWhatTakesTouchesCoversAButton) {
    // "Above" sorts over the button but starts inactive. The last object stretches over the whole
    // screen and is drawn after the button, yet its plain Image takes no touches and so doesn't
    // cover it.
    StartCanvas(R"({"name": "Above", "active": false, "components": {
            "Canvas": {"sortingOrder": 1, "touchable": true}, "CanvasGroup": {}}},
        {"name": "Button", "components": {"RectTransform": {"size": 200}, "Button": {}, "CanvasGroup": {}}},
        {"components": {"RectTransform": {"anchor": "stretch"}, "Image": {}}})");
    int clicks = 0;
    Get<Button>("Button").Clicked.Subscribe(scene.Get(), [&] { ++clicks; });
    // Compares the answer of FindTouchPoint with a real tap, so the two can't drift apart, and
    // sets the count back to zero for the next call.
    const auto works = [&] {
        const bool reachable = UISystem::Current().FindTouchPoint(Object("Button")).has_value();
        Tap(MIDDLE);
        EXPECT_EQ(std::exchange(clicks, 0), reachable ? 1 : 0);
        return reachable;
    };
    EXPECT_TRUE(works());
    Object("Above").SetActive(true);
    EXPECT_FALSE(works());
    Get<CanvasGroup>("Above").BlocksTouches = false;
    EXPECT_TRUE(works());
    Get<CanvasGroup>("Button").Interactable = false;
    EXPECT_FALSE(works());

    Get<CanvasGroup>("Button").Interactable = true;
    Get<Button>("Button").SetInteractable(false);
    Tap(MIDDLE);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, AClickMayDestroyItsButtonAndThrow) {
    StartCanvas(R"({"name": "Button", "components": {"RectTransform": {"size": 200}, "Button": {}, "Listener": {}}})");
    Get<Button>("Button").Clicked.Subscribe(scene.Get(), [&] {
        // The handler destroys the button while its click is still being delivered. The error must
        // be caught and reported under the object's name, even so.
        Object("Button").Destroy();
        throw core::Error("broken");
    });
    Tap(MIDDLE);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Button: broken"});
}

TEST_F(TouchTest, AListScrollsGlidesAndSpringsBackWithoutClicking) {
    StartCanvas(R"({"name": "List", "components": {"RectTransform": {"size": 600}, "ScrollList": {"content": "Row"}},
        "children": [{"name": "Row", "components": {
            "RectTransform": {"anchor": "stretch-top", "height": 2000}, "Listener": {}}}]})");
    const auto& list = Get<ScrollList>("List");
    // The list spans 870 to 1470 in height. The row hangs 2000 down from 1470 and so lies under y
    // = 800 too, but that part is clipped and must not hear the tap.
    Tap({540, 800});
    EXPECT_EQ(Heard("Row"), "") << "clipped";
    // A finger that strays by 8 still clicks; one that moves by 80 drags the list, and the row
    // hears its lift without a click.
    Stroke(MIDDLE, MIDDLE + Vec2(0, 8));
    EXPECT_EQ(Heard("Row"), "down up click ");

    Stroke(MIDDLE, MIDDLE + Vec2(0, 80));
    EXPECT_EQ(Heard("Row"), "down up ");
    const float released = list.Offset();
    RunSeconds(3);
    EXPECT_GT(list.Offset(), released + 100);
    EXPECT_NEAR(ScreenRect("Row").max.y, 1470 + list.Offset(), 0.1F);

    // Drags beyond the end. The list must come to rest at the row's height less its own, 2000 -
    // 600 = 1400.
    Stroke(MIDDLE, MIDDLE + Vec2(0, 1000));
    RunSeconds(2);
    EXPECT_FLOAT_EQ(list.Offset(), 1400);
}

TEST_F(TouchTest, AWorldCanvasIsTouchedWhereTheCameraShowsIt) {
    Start(R"({"children": [{"position": [20, 0, 0], "rotation": [0, -90, 0], "components": {"Camera": {}}},
        {"name": "Far", "position": [-5, 0, 0], "scale": 0.01,
         "components": {"Canvas": {"worldSpace": true, "facesCamera": true, "size": 400}, "Listener": {}}},
        {"name": "Near", "scale": 0.01,
         "components": {"Canvas": {"worldSpace": true, "facesCamera": true, "size": 100}, "Listener": {}}}]})");
    // Both canvases are centred in the camera's view. The near one is 1 unit wide at a distance of
    // 20, the far one 4 units at 25, so the far one is hidden in the middle but shows around the
    // near one. FindTouchPoint has to pick such an uncovered point.
    Tap(MIDDLE);
    EXPECT_EQ(Heard("Near"), "down up click ");
    Tap(UISystem::Current().FindTouchPoint(Object("Far")).value());
    EXPECT_EQ(Heard("Far"), "down up click ");
    EXPECT_EQ(Heard("Near"), "");
}

TEST_F(TouchTest, AnInputTakesTypingOnlyWhileItHasTheFocus) {
    StartCanvas(
        R"({"name": "Input", "components": {"RectTransform": {"size": 200}, "Text": {}, "TextInput": {"text": "."}}})");
    auto& input = Get<TextInput>("Input");
    std::string submitted;
    input.Submitted.Subscribe(scene.Get(), [&] { submitted = input.GetText(); });
    Tap(MIDDLE);
    EXPECT_TRUE(device.textInputActive);
    // The last letter takes two bytes in UTF-8, and a single backspace must remove it whole.
    device.Send(TextEvent{"helpя"});
    device.Send(KeyEvent::BACKSPACE);
    device.Send(KeyEvent::ENTER);
    RunFrames();
    EXPECT_EQ(submitted, "help");

    Tap({10, 10});
    EXPECT_FALSE(device.textInputActive);
    device.Send(TextEvent{"x"});
    RunFrames();
    EXPECT_EQ(input.GetText(), "help");
}

} // namespace
} // namespace tarnwick::engine
