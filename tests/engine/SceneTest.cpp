/*
 * Drives whole scenes frame by frame and checks the order of hooks, the lifetime of what an object
 * owns, loading, time and transforms. Probe writes its hooks into a journal; a test runs some
 * frames, takes the journal and compares it as a list. LoadPieces and LoadLevel are routines that
 * a component starts and that the engine carries on from frame to frame.
 */
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tarnwick::engine {
namespace {

using testing::ElementsAre;

// Shared by all probes. The fixture's constructor clears it, because an engine torn down at the
// end of an earlier test may still have written to it.
std::vector<std::string> journal;

/// Notes its hooks, and throws from its frame hook when told to.
class Probe : public Component {
public:
    void Fields(core::FieldTable& fields) override { fields("throws", throws); }

private:
    void Note(const std::string& hook) { journal.push_back(Name() + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnFrame() override {
        // Throws before it notes anything, so a throwing probe leaves no frame entry.
        if (throws) {
            throw core::Error("boom");
        }
        Note("frame");
    }

    bool throws = false;
};

struct Scenes : test::EngineTest {
    Scenes() {
        journal.clear();
        types.components.Add<Probe>();
        device.extraAssets["templates/Piece.json"] = R"({"components": {"Probe": {}}})";
        device.extraAssets["scenes/Level.json"] = R"({"components": {"Probe": {}}})";
    }

    // Empties the journal as well, so the next look holds newer entries alone.
    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    static core::Task<> LoadPieces(int count) {
        for (int piece = 0; piece < count; ++piece) {
            auto load = Engine::Current().Scenes.Instantiate({"Piece"});
            co_await load;
        }
    }

    static core::Task<> LoadLevel() {
        auto load = Engine::Current().Scenes.Load("Level");
        co_await load;
        // Pieces go into the active scene, so this has to come before LoadPieces for them to land
        // in Level.
        Engine::Current().Scenes.SetActiveScene("Level");
        co_await LoadPieces(200);
    }
};

TEST_F(Scenes, RunTheHooksInOrderAndCreateOnFirstActivation) {
    Start(R"({"children": [{"name": "A", "active": false, "components": {"Probe": {}}}]})");
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre());

    Object("A").SetActive(true);
    RunFrames();
    // Off and on again between two frames still gives disable and enable, but create and first are
    // not repeated.
    Object("A").SetActive(false);
    Object("A").SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A create", "A enable", "A first", "A frame", "A disable", "A enable", "A frame"));

    device.Send(PauseEvent{true});
    // While paused, these three frames don't reach OnFrame.
    RunFrames(3);
    device.Send(QuitEvent{});
    EXPECT_FALSE(engine->RunFrame());
    engine.reset();
    EXPECT_THAT(TakeJournal(), ElementsAre("A pause", "A quit", "A disable", "A destroy"));
}

TEST_F(Scenes, LogAThrowingHookAndGoOn) {
    Start(R"({"children": [{"name": "A", "components": {"Probe": {"throws": true}}},
                           {"name": "B", "components": {"Probe": {}}}]})");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("Test/A: boom"));
    // B comes after A in the same frame and must still get its turn.
    EXPECT_EQ(journal.back(), "B frame");
}

TEST_F(Scenes, EndListenersRoutinesTweensAndLoadsWithTheirOwner) {
    Start(R"({"children": [{"name": "A", "children": [{"name": "B", "components": {"Probe": {}}}]}]})");
    const Handle<Probe> probe = &Get<Probe>("B");
    const auto fail = [] { ADD_FAILURE(); };
    core::Signal<> signal;
    // A holds B, so the raise kills the probe before its own listener comes up.
    signal.Subscribe(scene.Get(), [this] { Object("A").Destroy(); });
    signal.Subscribe(probe.Get(), fail);
    probe->StartRoutine(After(0.1F, fail));
    probe->StartRoutine(LoadPieces(1));
    const auto move = tween::Move(Object("B"), UP, 0.1F).OnComplete(fail).Play();

    signal();
    EXPECT_EQ(scene->ChildCount(), 0);
    RunSeconds(1);

    // The second look is for the load that the probe's routine began: its piece must not turn up
    // later.
    EXPECT_EQ(scene->ChildCount(), 0);
    EXPECT_TRUE(move.IsKilled());
    EXPECT_THROW(probe->Name(), core::NullReferenceError);
}

TEST_F(Scenes, ForgetAnObjectThatADestructorDestroys) {
    struct Keeper : Component {
        // Asks for B's destruction while A is being taken apart. The handle must be set by then,
        // as following an empty one throws, and a throw that leaves a destructor ends the program.
        ~Keeper() override { kept->Destroy(); }
        Handle<SceneObject> kept;
    };
    Start(R"({"children": [{"name": "A"}, {"name": "B", "components": {"Probe": {}}}]})");
    Object("A").AddComponent<Keeper>()->kept = &Object("B");
    Object("A").Destroy();
    RunFrames(3);
    EXPECT_EQ(journal.back(), "B destroy");
}

TEST_F(Scenes, LoadAfterTheNewScenesFirstFrameAndThenManyToAFrame) {
    Start().AddComponent<Component>()->StartRoutine(LoadLevel());
    EXPECT_THAT(TakeJournal(), ElementsAre());
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("Level create", "Level enable", "Level first"));
    RunFrames();
    // Although LoadPieces awaits each piece before it asks for the next, one frame gets through
    // all 200.
    EXPECT_EQ(engine->Scenes.Find("Level")->ChildCount(), 200);
}

TEST_F(Scenes, WaitInScaledOrRealTime) {
    const auto host = Start().AddComponent<Component>();
    engine->Time.TimeScale = 0.5F;
    const auto scaled = host->StartRoutine(WaitSeconds(1));
    const auto real = host->StartRoutine(WaitRealSeconds(1));
    // At 60 frames a second the real wait ends on frame 60 and the scaled one, at half speed, on
    // frame 120.
    RunFrames(59);
    EXPECT_TRUE(real.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(real.IsRunning());
    RunFrames(59);
    EXPECT_TRUE(scaled.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(scaled.IsRunning());
}

TEST_F(Scenes, AFrameTakesAFewFixedStepsAtAnyTimeScaleAndTheNextHearsAQuit) {
    struct Stepper : Component {
        void OnFixedStep() override { ++steps; }
        int steps = 0;
    };
    // A time scale; and the fixed steps of one frame at 60 a second, once the scale has run for a while.
    const std::vector<std::pair<float, int>> scales{{1e6F, 50}, {1000, 50}, {30, 25}};
    for (const auto& [scale, steps] : scales) {
        SCOPED_TRACE(scale);
        const auto stepper = Start().AddComponent<Stepper>();
        engine->Time.TimeScale = scale;
        RunFrames(10);
        stepper->steps = 0;
        const double before = engine->Time.Time;
        RunFrames();
        EXPECT_EQ(stepper->steps, steps);
        // The frame's hooks and tweens see the time that its fixed steps took.
        EXPECT_NEAR(engine->Time.Time - before, steps * Clock::FIXED_STEP, Clock::FIXED_STEP);
        device.Send(QuitEvent{});
        EXPECT_FALSE(engine->RunFrame());
    }
}

TEST_F(Scenes, TurnClockwiseAndKeepTheWorldPlacementWhenReparented) {
    Start(R"({"children": [{"name": "A", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2},
                           {"name": "B", "position": [5, 1, 0]}, {"name": "Flat", "scale": [1, 0, 1]}]})");
    Object("B").SetParent(Object("A"));
    // B lies 4 along x and 1 up from A. Halved by the scale and turned back by 90 degrees, that is
    // 0.5 up and 2 ahead, and B's own rotation becomes -90, read as 270.
    EXPECT_LT(glm::distance(Object("B").LocalPosition(), Vec3(0, 0.5F, 2)), 0.001F);
    EXPECT_LT(glm::distance(Object("B").Position(), Vec3(5, 1, 0)), 0.001F);
    EXPECT_NEAR(ToEuler(Object("B").LocalRotation()).y, 270, 0.01F);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({30, 200, 310})), Vec3(30, 200, 310)), 0.01F);
    EXPECT_THROW(Object("A").SetParent(Object("B")), core::InvalidOperationError);

    // Flat has a y scale of 0, which has no inverse, so the position may shift but must stay a
    // number.
    Object("B").SetParent(Object("Flat"));
    EXPECT_FALSE(glm::any(glm::isnan(Object("B").Position())));
}

TEST_F(Scenes, TakeAPointUpToAnAncestorInOneProductAsThroughTheWorld) {
    Start(R"({"children": [{"name": "A", "position": [1, 2, 3], "rotation": [10, 90, 30], "scale": [2, 1, 0.5],
                            "children": [{"name": "B", "position": [0, 1, 0], "rotation": [0, 45, 0], "scale": 3,
                                          "children": [{"name": "C", "position": [4, 0, -1], "rotation": [20, 0, 70],
                                                        "scale": [1, 0.25, 2]}]}]},
                           {"name": "D"}]})");
    const Vec3 point(0.3F, -2, 5);
    // C counts as its own ancestor here. Uneven scales above turned children shear the axes, so
    // position, rotation and scale combined one by one would not give the same point.
    for (const char* ancestor : {"A/B/C", "A/B", "A"}) {
        const auto matrix = Object("A/B/C").MatrixTo(Object(ancestor));
        ASSERT_TRUE(matrix) << ancestor;
        EXPECT_LT(
            glm::distance(Vec3(*matrix * Vec4(point, 1)), Object(ancestor).ToLocal(Object("A/B/C").ToWorld(point))),
            1e-4F)
            << ancestor;
    }
    EXPECT_FALSE(Object("A/B/C").MatrixTo(Object("D"))) << "beside it";
    EXPECT_FALSE(Object("A").MatrixTo(Object("A/B"))) << "below it";
}

} // namespace
} // namespace tarnwick::engine
