/*
 * Runs the engine with real drawing and, on request, in a real window. The showcase scene is first
 * drawn to a test screen, where hiding its parts one by one must change the picture. The window
 * tests load the same scene through the desktop device, send clicks, sizes and signals from
 * outside, and run frames until the effect arrives. They are skipped unless the environment
 * variable for a display is set.
 */
#include "engine/camera/Camera.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/EngineTest.h"
#include "support/GlScreen.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <numeric>

namespace tarnwick::platform {
namespace {

/// A lit, animated and pickable model, particles, a nine-slice button, and text in four scripts.
constexpr const char* SHOWCASE = R"({"children": [
  {"position": [0, 1.9, -7], "rotation": [9, 0, 0], "components": {"Camera": {}, "Lighting": {"sky": ["3f97ee", "e6f6f2"]}}},
  {"model": "towers/hills_ground"},
  {"name": "Hero", "model": "heroes/scout", "rotation": [0, -20, 0], "components": {
    "Animator": {}, "BoxCollider": {"center": [0, 0.55, 0]}}},
  {"name": "Stars", "position": [0, 1.5, 0], "components": {"ParticleSystem": {
    "sprite": "effects/gold_star", "playOnEnable": true, "loop": true, "rate": 30, "speed": 0.4, "size": 0.15}}},
  {"components": {"Canvas": {}, "ColumnLayout": {"align": "top", "padding": 40}}, "children": [
    {"name": "Latin", "components": {"RectTransform": {}, "Text": {"size": 64, "outline": 0.1, "text": "Raid the tower"}}},
    {"name": "Cyrillic", "components": {"RectTransform": {}, "Text": {"size": 64, "outline": 0.1, "text": "Русский"}}},
    {"name": "Japanese", "components": {"RectTransform": {}, "Text": {"size": 64, "outline": 0.1, "text": "日本語"}}},
    {"name": "Korean", "components": {"RectTransform": {}, "Text": {"size": 64, "outline": 0.1, "text": "한국어"}}},
    {"name": "Button", "components": {
      "RectTransform": {"ignoreLayout": true, "anchor": "bottom", "margin": 100, "size": [600, 180]},
      "Image": {"sprite": "ui/button_orange"}, "Button": {}}}]}]})";

class Showcase : public test::EngineTest {};

/// Leaves showcase.png in the test's temporary folder, to be looked at.
TEST_F(Showcase, EveryPartOfItReachesTheScreen) {
    Start(SHOWCASE);
    test::GlScreen screen(device);
    RunSeconds(1);
    Picture before = screen.Shoot();
    before.SavePng(testing::TempDir() + "showcase.png");
    // Counts the pixels that differ from the shot before and makes the new shot the one to compare
    // with, so each call measures only what happened since the last.
    const auto changedPixels = [&] {
        const Picture now = screen.Shoot();
        const int count = std::inner_product(now.pixels.begin(), now.pixels.end(), before.pixels.begin(), 0,
                                             std::plus(), std::not_equal_to());
        before = now;
        return count;
    };

    // With time stopped two shots must be equal. That proves that the later differences come from
    // the hidden parts and not from movement.
    engine->Time.TimeScale = 0;
    EXPECT_EQ(changedPixels(), 0);
    // The parts stay hidden once it was their turn. The labels go from the lowest to the topmost,
    // so the ones still counted later do not move up in the column.
    for (const char* part : {"Stars", "Button", "Korean", "Japanese", "Cyrillic", "Latin"}) {
        Object(part).SetActive(false);
        EXPECT_GT(changedPixels(), 1000) << part;
    }
    // The particles and the whole interface are hidden by now, which leaves the hero as the part
    // that moves.
    engine->Time.TimeScale = 1;
    RunSeconds(0.3F);
    EXPECT_GT(changedPixels(), 1000) << "the hero moves";
}

TEST(DesktopDevice, SaysWhatItLacks) {
    const auto failsWith = [](const char* text) {
        return testing::ThrowsMessage<core::Error>(testing::HasSubstr(text));
    };
    // No folder can be made below /dev/null, and the message has to name the path.
    EXPECT_THAT([] { DesktopDevice({.dataFolder = "/dev/null/saves"}); }, failsWith("/dev/null/saves"));

    // Without these variables no display server can be found, whatever desktop the test was
    // started from.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    EXPECT_THAT([] { DesktopDevice({.dataFolder = testing::TempDir()}); }, failsWith("no display"));
}

/// The real device, with the showcase among its scenes.
class ShowcaseDevice : public DesktopDevice {
public:
    using DesktopDevice::DesktopDevice;

    // The scene has to be both listed here and served by ReadAsset under the same path.
    std::vector<std::string> ListAssets() const override {
        auto paths = DesktopDevice::ListAssets();
        paths.emplace_back(FILE);
        return paths;
    }

    std::optional<std::string> ReadAsset(const std::string& path) const override {
        return path == FILE ? SHOWCASE : DesktopDevice::ReadAsset(path);
    }

private:
    static constexpr const char* FILE = "scenes/Showcase.json";
};

/// Moves the real mouse, so it runs only on a display that is given to it: see `./check window`.
class RealWindow : public testing::Test, public core::Owner {
protected:
    // Skipping has to happen here for the test body not to run. The device and the engine are
    // optional members, so a skipped test opens no window.
    void SetUp() override {
        if (std::getenv("QUORVALE_TEST_DISPLAY") == nullptr) {
            GTEST_SKIP();
        }
        device.emplace(DesktopOptions{dataFolder.Path(), {360, 780}});
        scene = engine.emplace(*device, engine::Types()).Scenes.LoadNow("Showcase");
        // One frame is run before a test asks for positions on the screen.
        engine->RunFrame();
    }

    static void Xdotool(const std::string& commands) {
        // The search finds the window by its title, and %1 in the commands stands for the first
        // one found. A failed assertion ends only this helper; the calling test goes on.
        ASSERT_EQ(std::system(("xdotool search --name Quorvale " + commands).c_str()), 0);
    }

    void ClickAt(engine::Vec2 pixel) const {
        // The engine counts y from the bottom and xdotool from the top.
        const glm::ivec2 fromTop(pixel.x, device->GetScreen().size.y - pixel.y);
        Xdotool(fmt::format("mousemove --window %1 {} {} click 1", fromTop.x, fromTop.y));
    }

    // Input comes from another process and takes an unknown number of frames, so this polls for up
    // to 300. A condition that already holds runs no frame, and it is evaluated once more for the
    // result.
    bool RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 300 && !condition(); ++frame) {
            engine->RunFrame();
        }
        return condition();
    }

    test::TemporaryFolder dataFolder;
    std::optional<ShowcaseDevice> device;
    // Declared after the device it refers to, so it is destroyed first.
    std::optional<engine::Engine> engine;
    core::Handle<engine::SceneObject> scene;
};

TEST_F(RealWindow, AClickPressesTheButtonAndPicksTheModelAtAnySize) {
    const auto button = scene->Find("Button");
    int clicks = 0;
    button->GetComponent<engine::Button>()->Clicked.Subscribe(this, [&] { ++clicks; });
    // Holds while a finger rests on the scene and the ray through it meets the hero first.
    const auto picksHero = [&] {
        const auto fingers = engine->System<engine::Gestures>().SceneFingers();
        std::array<engine::RaycastHit, 1> hits;
        return !fingers.empty() &&
               engine::Raycast(engine::Camera::Main()->ScreenToRay(fingers[0].ScreenPosition), hits, 100, {}) == 1 &&
               hits[0].object->Name == "Hero";
    };

    ClickAt(button->GetComponent<engine::RectTransform>()->ScreenRect().value().Center());
    EXPECT_TRUE(RunUntil([&] { return clicks == 1; }));

    // Wider than a tablet: the game keeps to the 450 pixels in the middle.
    Xdotool("windowsize %1 1000 600");
    ASSERT_TRUE(RunUntil([&] { return device->GetScreen().size == engine::Vec2(450, 600); }));
    // WorldToScreen counts from the edge of the game's 450 pixels, but the click goes to the
    // window of 1000: (1000 - 450) / 2 is 275.
    ClickAt(engine::Vec2(engine::Camera::Main()->WorldToScreen({0, 0.5F, 0})) + engine::Vec2(275, 0));
    EXPECT_TRUE(RunUntil(picksHero));
    // The click on the model must not have pressed the button as well.
    EXPECT_EQ(clicks, 1);
}

/// A locale test on the fake device reads the texts at the sizes that a player reads them in the window.
TEST_F(RealWindow, IsAsDenseAsTheFakeDeviceOfItsSize) {
    // Both are narrow enough for the game to fill the window: 768 to 1024 is exactly the 450 to
    // 600 at which the sides are cut.
    for (const engine::Vec2 size : {engine::Vec2(768, 1024), engine::Vec2(360, 640)}) {
        Xdotool(fmt::format("windowsize %1 {} {}", size.x, size.y));
        ASSERT_TRUE(RunUntil([&] { return device->GetScreen().size == size; })) << size.x;
        test::FakeDevice fake;
        fake.SetScreenSize(size);
        EXPECT_FLOAT_EQ(device->GetScreen().dpi, fake.GetScreen().dpi) << size.x;
    }
}

TEST_F(RealWindow, PausesWhileHiddenAndQuitsOnSigterm) {
    // A hidden window shows in the engine as time that stands still.
    const auto isPaused = [this] { return engine->Time.DeltaTime == 0; };
    // Ends hidden, so the signal below has to get through to a paused game.
    for (const bool hide : {true, false, true}) {
        Xdotool(hide ? "windowunmap" : "windowmap");
        EXPECT_TRUE(RunUntil([&] { return isPaused() == hide; }));
    }

    std::raise(SIGTERM);
    // A false result from RunFrame tells the program's loop to stop.
    EXPECT_FALSE(engine->RunFrame());
}

TEST_F(RealWindow, QuitsOnAHangUpAndAnInterruptAsOnSigterm) {
    for (const int signal : {SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        // The engine goes before the device it uses, and both go before the signal's action is
        // reset.
        engine.reset();
        device.reset();
        // As the program finds it when started from a terminal, whatever the test's runner left.
        std::signal(signal, SIG_DFL);
        device.emplace(DesktopOptions{dataFolder.Path(), {360, 780}});
        engine.emplace(*device, engine::Types());
        // The new device must have taken over the signal by now: the default action would end the
        // whole test process.
        std::raise(signal);
        EXPECT_FALSE(engine->RunFrame());
    }
}

} // namespace
} // namespace tarnwick::platform
