/*
 * Plays touches, physics, cameras and sound against the test device and checks the results in
 * pixels, world units or gain. A test sends events or changes the screen, lets frames run and then
 * reads the systems or components. Several scenes are laid out so that a simpler rule would give
 * another number, so their positions and sizes can't be changed freely.
 */
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace tarnwick::engine {
namespace {

using Phase = TouchEvent::Phase;
using World = test::EngineTest;

TEST_F(World, ATapQuickerThanAFrameIsSeenGoingDownAndUp) {
    Start();
    const auto& fingers = engine->System<Gestures>().Fingers();
    device.Send(TouchEvent{0, Phase::DOWN, {10, 10}});
    Touch(Phase::UP, {12, 10});
    // The finger is lifted before a frame has shown it, so it is seen as Down first and as Up a
    // frame later. The frame after that drops it.
    EXPECT_TRUE(fingers.at(0).Down && !fingers.at(0).Up);
    RunFrames();
    EXPECT_TRUE(fingers.at(0).Up && !fingers.at(0).Swipe);
    RunFrames();
    EXPECT_TRUE(fingers.empty());
}

TEST_F(World, OnlyALongQuickStrokeIsASwipeAndAPauseCancelsTheTouch) {
    Start();
    const auto& fingers = engine->System<Gestures>().Fingers();
    const auto isSwipe = [&](float length, float seconds) {
        Touch(Phase::DOWN, {100, 100});
        RunSeconds(seconds);
        Touch(Phase::UP, {100 + length, 100});
        return fingers.at(0).Swipe;
    };
    EXPECT_TRUE(isSwipe(100, 0.1F));
    EXPECT_FALSE(isSwipe(100, 0.5F));
    EXPECT_FALSE(isSwipe(30, 0.1F));
    device.SetScreenSize({1620, 3510});
    // The same 100 pixels now fall short, so the least length of a swipe depends on the screen and
    // is not a fixed number of pixels.
    EXPECT_FALSE(isSwipe(100, 0.1F));

    Touch(Phase::DOWN, {100, 100});
    device.Send(PauseEvent{true});
    device.Send(PauseEvent{false});
    RunFrames();
    // The touch stays cancelled even though the resume came before the next frame.
    EXPECT_TRUE(fingers.at(0).Cancelled && !fingers.at(0).Up);
}

TEST_F(World, ARayThroughAPixelHitsTheNearestBoxesOfItsLayers) {
    Start(R"({"children": [
        {"name": "Camera", "position": [10, 0, 0], "rotation": [0, -90, 0], "components": {"Camera": {}}},
        {"name": "Far", "position": [-5, 1, 0], "scale": 2, "components": {"BoxCollider": {"layer": "pick"}}},
        {"name": "Near", "position": [0, 1, 0], "rotation": [0, 45, 0], "components": {"BoxCollider": {"layer": "pick"}}},
        {"name": "Glass", "position": [5, 0, 0], "scale": 3, "components": {"BoxCollider": {"layer": "wall"}}}]})");
    const auto& camera = Get<Camera>("Camera");
    EXPECT_GT(camera.WorldToScreen({0, 0, 1}).x, device.screen.size.x / 2);
    const Ray ray = camera.ScreenToRay(camera.WorldToScreen(UP));

    std::array<RaycastHit, 2> hits;
    ASSERT_EQ(Raycast(ray, hits, 100, {"pick"}), 2);
    EXPECT_EQ(hits[0].object->Name, "Near");
    // Turned by 45 degrees, the unit box points an edge at the camera, half a diagonal from its
    // centre: sqrt(0.5) and not 0.5.
    EXPECT_NEAR(hits[0].point.x, std::sqrt(0.5F), 0.001F);
    // Near is hit about 9.3 units away and Far about 14, so a reach of 12 leaves Far out.
    EXPECT_EQ(Raycast(ray, hits, 12, {"pick"}), 1);
    // With no layers named, boxes of both layers count. Three lie on the ray but there is room for
    // two, so the nearest two are kept, in order.
    ASSERT_EQ(Raycast(ray, hits, 100, {}), 2);
    EXPECT_EQ(hits[0].object->Name + hits[1].object->Name, "GlassNear");
}

TEST_F(World, ABodySlidesAlongAWallAndEntersATriggerOnce) {
    Start(R"({"children": [{"name": "Body", "components": {"RigidBody": {}, "BoxCollider": {}}},
        {"name": "Wall", "position": [2, 0, 0], "components": {"BoxCollider": {"size": [0.2, 9, 99]}}},
        {"name": "Zone", "position": [2, 0, 5], "components": {"BoxCollider": {"isTrigger": true, "size": 4}}}]})");
    std::string entered;
    Get<BoxCollider>("Body").TriggerEntered.Subscribe(scene.Get(),
                                                      [&](BoxCollider& other) { entered += other.Name(); });
    for (int frame = 0; frame < 10; ++frame) {
        // The move asks for 5 along x, far more than the wall's 0.2, so a check of the end point
        // alone would jump over it. The part along z must get through: ten moves of 1 make 10.
        Get<RigidBody>("Body").MovePosition(Object("Body").Position() + Vec3(5, 0, 1));
        RunFrames();
    }
    RunFrames(2);
    EXPECT_NEAR(Object("Body").Position().x, 1.9F, 0.01F);
    EXPECT_NEAR(Object("Body").Position().z, 10, 0.01F);
    EXPECT_EQ(entered, "Zone");
}

TEST_F(World, TheRigFramesItsGroupBetweenTheMarginsOnAnyScreen) {
    Start(R"({"children": [{"name": "Camera", "components": {"Camera": {}}},
        {"name": "Rig", "rotation": [0, 70, 0], "components": {"TargetGroup": {},
            "VirtualCamera": {"camera": "Camera", "group": ".", "margins": [0.1, 0.2], "distance": 1}}},
        {"name": "Low", "position": [3, 0, 0]}, {"name": "High", "position": [3, 12, 0]}]})");
    Get<TargetGroup>("Rig").AddMember(&Object("Low"), 1, 0);
    Get<TargetGroup>("Rig").AddMember(&Object("High"), 1, 0);
    for (const Vec2 size : {Vec2(540, 1260), Vec2(900, 1200)}) {
        device.SetScreenSize(size);
        RunFrames();
        // The margins are shares of the height, bottom first, so Low sits at 0.1 and High at 1 -
        // 0.2 = 0.8 on both shapes of screen.
        EXPECT_NEAR(Camera::Main()->WorldToScreen(Object("Low").Position()).y, 0.1F * size.y, 1);
        EXPECT_NEAR(Camera::Main()->WorldToScreen(Object("High").Position()).y, 0.8F * size.y, 1);
    }
}

TEST_F(World, ACameraKeepsItsSidesOnScreensNarrowerOrWiderThanItsLimits) {
    Start(R"({"children": [{"name": "Camera", "components": {
        "Camera": {"fieldOfView": 30, "narrowestAspect": 0.5, "widestAspect": 0.6}}}]})");
    const float tangent = std::tan(glm::radians(15.0F));
    struct Case {
        Vec2 screen;
        float seenAspect;
    };
    // Aspects outside the limits are held at them for the width: 540 / 1260 is 0.43 and shows that
    // of 0.5, 900 / 1200 is 0.75 and shows that of 0.6. The height follows from the screen's real
    // aspect, so the picture is not stretched.
    for (const auto& [screen, seenAspect] :
         {Case{{540, 1260}, 0.5F}, {{540, 1000}, 0.54F}, {{540, 960}, 0.5625F}, {{900, 1200}, 0.6F}}) {
        device.SetScreenSize(screen);
        const Vec2 half = Get<Camera>("Camera").HalfExtents();
        EXPECT_NEAR(half.x, tangent * seenAspect, 1e-5F) << screen.x << "x" << screen.y;
        EXPECT_NEAR(half.x / half.y, screen.x / screen.y, 1e-5F) << screen.x << "x" << screen.y;
    }
}

TEST_F(World, TheMixerChangesASoundThatIsPlaying) {
    device.extraAssets["data/mixer.json"] = R"({"Music": {"type": "AudioMixerGroup"}})";
    const auto source = Start().AddComponent<AudioSource>();
    source->Clip = engine->Assets.FindClip("music/map");
    source->Group = &engine->Data.Get<AudioMixerGroup>("Music");
    source->SetVolume(0.5F);
    source->Play();

    engine->System<AudioMixer>().SetParameter("MusicVolume", -20);
    // The parameter is in decibels: -20 is a tenth of the amplitude, so 0.5 * 0.1 = 0.05 reaches
    // the voice without another Play.
    EXPECT_FLOAT_EQ(device.audio.voices.begin()->second.settings.gain, 0.05F);
    scene->Destroy();
    EXPECT_TRUE(device.audio.voices.empty());
}

} // namespace
} // namespace tarnwick::engine
