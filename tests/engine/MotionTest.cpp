/*
 * Runs tweens, animators and particles for a set number of frames or seconds and compares the
 * scene with values worked out by hand. Each test starts a scene, plays something, lets time pass
 * and looks again. Motion hands the device a FrameKeeper as its renderer, which lets the particle
 * test count what went into the last frame.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"
#include "support/FrameKeeper.h"

#include <gmock/gmock.h>

namespace tarnwick::engine {
namespace {

using testing::AnyOf;
using testing::Not;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01F;
}

struct Motion : test::EngineTest {
    Motion() { device.renderer = &keeper; }
    // The engine goes first, while keeper still exists: members of this class are destroyed before
    // those of the base, and the device holds a pointer to keeper.
    ~Motion() override { engine.reset(); }

    test::FrameKeeper keeper;
};

TEST_F(Motion, ATweenWaitsToBePlayedAndTakesItsStartValueThen) {
    SceneObject& object = Start();
    const auto move = tween::Move(object, {10, 0, 0}, 1);
    RunSeconds(1);
    object.SetPosition({2, 0, 0});
    move.Play();
    RunSeconds(0.5F);
    // The start is taken at Play, so the way runs from 2 to 10 and not from 0. Half the time
    // covers three quarters of it with the default easing: 2 + 0.75 * 8 = 8.
    EXPECT_THAT(object.Position(), IsNear(Vec3(8, 0, 0)));

    move.OnComplete([] { ADD_FAILURE(); });
    engine->System<TweenRunner>().KillAll();
    RunSeconds(1);
    EXPECT_THAT(object.Position(), IsNear(Vec3(8, 0, 0)));
    EXPECT_TRUE(move.IsKilled());
}

TEST_F(Motion, ASequencePlacesItsPartsAndFinishesEachBeforeTheNext) {
    SceneObject& object = Start();
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(object.LocalScale().x); };
    const auto sequence = Sequence(&object)
                              .Append(tween::Scale(object, 3, 0.005F).OnComplete(note))
                              .Join(tween::Move(object, tween::Axis::Y, 4, 0.5F))
                              .Insert(0.1F, tween::Move(object, tween::Axis::X, 1, 0.1F))
                              .Append(tween::Scale(object, 5, 0.25F))
                              .OnComplete(note)
                              .Play();
    // Join starts together with the part before it and Insert at a fixed time, so the last Append
    // begins when the longest part ends: 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.75F);
    RunSeconds(0.7F);
    EXPECT_TRUE(sequence.IsPlaying());
    RunSeconds(0.1F);
    // The first scale is shorter than a frame, yet its callback must see exactly 3.
    EXPECT_THAT(seen, testing::ElementsAre(3, 5));
    EXPECT_EQ(object.Position(), Vec3(1, 4, 0));
}

TEST_F(Motion, EveryKindOfTweenMovesAndEndsWhereItShould) {
    SceneObject& object = Start();
    // The nose is where the point one unit ahead of the object ends up. 900 degrees are two and a
    // half turns, which leave it behind at -z, and 450 leave it at +x.
    const struct {
        Tween tween;
        Vec3 nose;
    } cases[] = {
        {tween::PunchScale(object, Vec3(1), 1, 5, 0.5F), {0, 0, 1}},
        {tween::ShakePosition(object, {1, 1, 0}, 1, 20), {0, 0, 1}},
        {tween::Jump(object, {3, 0, 0}, 1, 4, 1), {3, 0, 1}},
        {tween::LocalPath(object, {{0, 0, 0}, {1, 1.5F, 0}, {3, 2, 0}}, 1), {3, 2, 1}},
        {tween::LocalRotate(object, {0, 270, 0}, 1), {-1, 0, 0}},
        {tween::LocalRotateBeyond360(object, {0, 900, 0}, 1), {0, 0, -1}},
        {tween::RotateAboutWorldAxes(object, {0, 450, 0}, 1), {1, 0, 0}},
    };
    for (const auto& each : cases) {
        // Scale is not reset here, so PunchScale has to give it back for the later cases to hold.
        object.SetPosition(Vec3(0));
        object.SetRotation(NO_ROTATION);
        each.tween.Play();
        RunSeconds(0.3F);
        EXPECT_THAT(object.ToWorld(FORWARD), Not(AnyOf(IsNear(FORWARD), IsNear(each.nose)))) << &each - cases;
        RunSeconds(0.8F);
        EXPECT_THAT(object.ToWorld(FORWARD), IsNear(each.nose)) << &each - cases;
        EXPECT_TRUE(each.tween.IsComplete());
    }
}

TEST_F(Motion, ATweenWhoseStepThrowsIsLoggedOnceAndKilled) {
    const auto broken = tween::Count(&Start(), 0, 9, 1, [](int) { throw core::Error("boom"); }).Play();
    RunFrames(5);
    // Five frames give one error, as the first throw kills the tween.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Tween: boom"));
    EXPECT_TRUE(broken.IsKilled());
}

TEST_F(Motion, AnAnimatorPlaysAClipWithItsEventsAndReturnsOrHolds) {
    Start(R"({"children": [{"name": "Hero", "model": "heroes/scout", "components": {"Animator": {"states": [
        {"name": "Attack", "events": [{"time": 0.2, "name": "hit"}]}, {"name": "Defeat", "ending": "HOLD"}]}}}]})");
    auto& animator = Get<Animator>("Hero");
    int hits = 0;
    animator.EventReached.Subscribe(scene.Get(), [&](const AnimationEvent&) { ++hits; });

    animator.Play("Attack");
    RunSeconds(0.1F);
    EXPECT_EQ(hits, 0);
    // Long enough for the clip to end and fall back to Idle, and the event must not fire again on
    // the way.
    RunSeconds(3);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.Play("Defeat");
    RunSeconds(5);
    EXPECT_EQ(animator.CurrentState(), "Defeat");
    EXPECT_THROW(animator.Play("Dance"), core::ArgumentError);
}

TEST_F(Motion, ParticlesBurstWithTheirChildrenAndOnlyWhatIsInViewIsDrawn) {
    Start(R"({"children": [{"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}},
        {"name": "Slime", "model": "actors/slime"},
        {"name": "Burst", "components": {"ParticleSystem": {"sprite": "icons/coin", "bursts": [{"count": 3}]}},
         "children": [{"components": {"ParticleSystem": {"sprite": "icons/coin", "bursts": [{"count": 2}]}}}]}]})");
    Get<ParticleSystem>("Burst").SetBurstCount(0, 5);
    Get<ParticleSystem>("Burst").Play();
    RunFrames(2);
    // Four corners for each of 7 particles: 5 from the changed burst and 2 from the child, which
    // Play starts along with its parent.
    EXPECT_EQ(keeper.last.view->effects.vertices.size(), 4 * 7);
    EXPECT_FALSE(keeper.last.view->meshes.empty());

    // At 4 units sideways the slime is outside the view of a camera 10 units away.
    Object("Slime").SetPosition({4, 0, 0});
    RunSeconds(1.1F);
    EXPECT_TRUE(keeper.last.view->effects.vertices.empty());
    EXPECT_TRUE(keeper.last.view->meshes.empty());
}

} // namespace
} // namespace tarnwick::engine
