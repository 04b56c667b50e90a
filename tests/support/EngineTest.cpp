/*
 * Runs the engine by hand, so that its time moves only as frames are asked for. Start builds it
 * from the device and types as they stand; touches and waits then all come down to RunFrames,
 * which needs that engine.
 */
#include "support/EngineTest.h"

namespace tarnwick::test {

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged during its shutdown are still taken below.
    engine.reset();
    for (const auto& error : TakeErrors()) {
        ADD_FAILURE() << "Logged error: " << error;
    }
}

engine::SceneObject& EngineTest::Start(const std::string& sceneJson) {
    device.extraAssets["scenes/Test.json"] = sceneJson;
    // Without this the new engine would be built while the old one still lives on the same device.
    engine.reset();
    engine = std::make_unique<engine::Engine>(device, types);
    for (const auto& error : engine->Data.Load()) {
        ADD_FAILURE() << error;
    }
    scene = engine->Scenes.LoadNow("Test");
    return *scene;
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine->RunFrame();
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to the nearest frame: 0.25 seconds at 30 frames per second are 7.5, so 8 frames run.
    RunFrames(static_cast<int>(std::lround(seconds * static_cast<float>(engine->TargetFrameRate))));
}

void EngineTest::Touch(engine::TouchEvent::Phase phase, engine::Vec2 position) {
    device.Send(engine::TouchEvent{0, phase, position});
    RunFrames();
}

void EngineTest::Tap(engine::Vec2 position) {
    Touch(engine::TouchEvent::Phase::DOWN, position);
    Touch(engine::TouchEvent::Phase::UP, position);
}

} // namespace tarnwick::test
