#pragma once

#include "engine/Engine.h"
#include "support/FakeDevice.h"

#include <gtest/gtest.h>

namespace tarnwick::test {

/// A fixture that runs an engine on a fake device, without the game's data assets. An error that the engine logs, and
/// that the test does not take, fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest() { device.hideGameData = true; }
    ~EngineTest() override;

    /// Starts the engine, with `types` and `device` as they stand, and loads the scene given as JSON.
    engine::SceneObject& Start(const std::string& sceneJson = "{}");

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Sends one change of finger 0 and runs a frame.
    void Touch(engine::TouchEvent::Phase phase, engine::Vec2 position);
    void Tap(engine::Vec2 position);

    std::vector<std::string> TakeErrors() { return device.TakeConsole(engine::Severity::ERROR); }

    /// These two throw when the test's scene has no such object or component.
    engine::SceneObject& Object(std::string_view path) const { return *scene->Find(path); }
    template <class T> T& Get(std::string_view path) const { return *Object(path).GetComponent<T>(); }

    FakeDevice device;
    engine::Types types;
    std::unique_ptr<engine::Engine> engine;
    core::Handle<engine::SceneObject> scene;
};

} // namespace tarnwick::test
