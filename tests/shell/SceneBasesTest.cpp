/*
 * Drives the scene base classes with toy subclasses whose overrides append a word to one shared
 * list, which turns the order of callbacks into something a test can compare. The list lives in an
 * engine system beside the two notifiers on which the toy scene and camera wait. The fixture loads
 * the scene first and publishes the data and input contexts afterwards. Each test then plays
 * touches or model changes and takes the list, emptying it.
 */
#include "engine/physics/BoxCollider.h"
#include "rules/context/BasePlayerInputContext.h"
#include "shell/controller/BasePlayerInputController.h"
#include "shell/controller/BaseSceneController.h"
#include "shell/view/BaseAdapter.h"
#include "shell/view/BaseCameraView.h"
#include "support/game/GameTest.h"

namespace tarnwick::vyk {

namespace {

using core::Handle;
using engine::Finger;
using testing::ElementsAre;
using testing::IsEmpty;
using Phase = engine::TouchEvent::Phase;

class ToyInputContext : public BasePlayerInputContext<ICameraView> {};
class ToyDataContext : public core::Owner {};

/// What the parts of the toy scene share; a system of the engine.
struct Toy {
    static Toy& Current() { return engine::Engine::Current().System<Toy>(); }

    code::FieldSetNotifier<ToyDataContext> data;
    code::FieldReadyNotifier<ToyInputContext> input;
    std::vector<std::string> calls;
};

void Note(std::string call) {
    Toy::Current().calls.push_back(std::move(call));
}

// Tests call OnReady themselves, which lets them choose the moment at which the camera reports in.
class ToyCamera : public BaseCameraView<ToyInputContext> {
public:
    using BaseCameraView::OnReady;

private:
    void MakeCameraReady() override { Note("camera init"); }
    code::FieldSetNotifier<ToyInputContext>& ContextToWaitFor() const override { return Toy::Current().input; }
};

class ToyUI : public BaseCameraAwareController<ToyInputContext, ToyDataContext>, public virtual IUIController {
    void ToggleLoading(bool /*on*/, core::Action /*onComplete*/) override {}
    // Records "no data" when the data context is absent, so an expected "first" also proves that
    // the context came before the camera.
    void OnFirstCameraReady(ICameraView& /*cameraView*/) override { Note(dataContext ? "first" : "no data"); }
    void OnCameraReady(ICameraView& /*cameraView*/) override { Note("ready"); }
    void OnSceneChangeCleanup() override { Note("cleanup"); }
};

class ToyInput : public BasePlayerInputController<ToyInputContext, ToyDataContext> {
    void OnFingerSwipe(const Finger& /*finger*/) override { Note("swipe"); }
    void OnLongFingerDown(const Finger& /*finger*/) override { Note("long"); }
    void OnFingerUp(const Finger& finger) override {
        BasePlayerInputController::OnFingerUp(finger);
        Note(GetComponentUnderFinger<BaseView>(finger) ? "tap on view" : "tap");
    }
};

// Both controllers are fetched from the scene's own object and dereferenced, so the scene JSON
// must list ToyUI and ToyInput beside ToyScene.
class ToyScene : public BaseSceneController<ToyInputContext, ToyDataContext> {
    IUIController& UIController() const override { return *Object().GetComponent<ToyUI>(); }
    IPlayerInputController& PlayerInputController() const override { return *Object().GetComponent<ToyInput>(); }
    code::FieldSetNotifier<ToyDataContext>& DataContextToWaitFor() const override { return Toy::Current().data; }
    code::FieldReadyNotifier<ToyInputContext>& InputContextToWaitFor() const override { return Toy::Current().input; }
};

struct ToyModel : core::Owner {
    core::Signal<int> Changed;
};

class ToyAdapter : public BaseAdapter<BaseView, ToyModel> {
public:
    ToyAdapter(Handle<BaseView> view, ToyModel& model, code::SimpleLocator& locator)
        : BaseAdapter(std::move(view), &model, locator) {}

private:
    core::Task<> InitView() override { co_return; }
    void BindEvents() override { Bind(Model->Changed, this, &ToyAdapter::OnChanged); }
    void OnChanged(int value) { Note(std::to_string(value)); }
};

class SceneBases : public test::GameTest {
protected:
    static constexpr engine::Vec2 MIDDLE{270, 585};

    // Component types and the scene text must be registered before the scene is loaded by name.
    SceneBases() {
        types.components.Add<ToyCamera, ToyUI, ToyInput, ToyScene, BaseView>();
        device.extraAssets["scenes/Toy.json"] = R"({
            "components": {"ToyScene": {}, "ToyUI": {}, "ToyInput": {"maxRaycastDistance": 100}},
            "children": [
              {"name": "Eye", "position": [0, 0, -20], "components": {"Camera": {}, "ToyCamera": {}}},
              {"name": "Thing", "components": {"BaseView": {}}, "children": [{"components": {"BoxCollider": {}}}]}]})";
        StartWithoutScene();
        // Lifts the loading curtain, which would otherwise take the touches.
        Service<GameContext>().GlobalUIContext.ToggleGameLoading(false, nullptr);
        App().LoadScene("Toy");
        WaitForScene("Toy");
        Toy::Current().data.SetValue(std::make_shared<ToyDataContext>());
        Toy::Current().input.SetValue(std::make_shared<ToyInputContext>());
    }

    // Hands over the list and leaves an empty one, so a check sees just the calls since the
    // previous take.
    static std::vector<std::string> TakeCalls() { return std::exchange(Toy::Current().calls, {}); }
};

// The tap before OnReady leaves no trace. Two OnReady calls then give "first" once but "ready"
// twice, and the next tap gets through.
TEST_F(SceneBases, TheHandshakeWiresTheSceneAndTheCameraOpensTheInput) {
    TapAt(MIDDLE);
    EXPECT_THAT(TakeCalls(), ElementsAre("camera init"));
    FindComponent<ToyCamera>()->OnReady();
    FindComponent<ToyCamera>()->OnReady();
    TapAt(MIDDLE);
    App().ReloadScene();
    WaitUntilIdle();
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "ready", "ready", "tap on view", "cleanup"));
}

TEST_F(SceneBases, OneFingerMakesOneGestureUnlessAnimationsPlay) {
    FindComponent<ToyCamera>()->OnReady();
    TakeCalls();

    TapAt({20, 20});
    // A drag of 40 still ends as a tap, while the one of 45 further down is reported as "long".
    Drag(MIDDLE, MIDDLE + engine::Vec2(0, 40));
    RunSeconds(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("tap", "tap on view"));
    Swipe(MIDDLE, MIDDLE + engine::Vec2(200, 0));
    RunSeconds(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("swipe", "long"));
    Drag(MIDDLE, MIDDLE + engine::Vec2(0, 45));
    RunSeconds(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("long"));

    // While the hiding animation plays, the object still exists but the tap is dropped. Once idle,
    // the same point hits no view, which leaves a single plain "tap".
    BaseSceneVisualController::SwitchVisibilityAnimated(Find("Thing"), false);
    TapAt(MIDDLE);
    EXPECT_TRUE(Find("Thing"));
    WaitUntilIdle();
    TapAt(MIDDLE);
    EXPECT_THAT(TakeCalls(), ElementsAre("tap"));

    // This finger is never lifted, so the tap that follows is a second touch and must record
    // nothing.
    Touch(Phase::DOWN, {20, 20}, 1);
    TapAt(MIDDLE);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(SceneBases, AnAdapterIsBoundUntilItsViewIsDestroyed) {
    TakeCalls();
    ToyModel model;
    const auto thing = Find("Thing");
    ToyAdapter adapter(thing->GetComponent<BaseView>(), model, App().AppLocator());
    App().StartRoutine(adapter.Init(Find("Eye"), {1, 2, 3}));
    // The offset is added to the position of Eye: (0, 0, -20) plus (1, 2, 3) gives (1, 2, -17).
    EXPECT_EQ(thing->Position(), engine::Vec3(1, 2, -17));

    model.Changed(1);
    // The adapter and the model both outlive the view here, so the missing "2" shows that
    // destroying the view alone ends the binding.
    thing->Destroy();
    model.Changed(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("1"));
}

} // namespace

} // namespace tarnwick::vyk
