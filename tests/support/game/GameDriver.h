#pragma once

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "shell/application/ApplicationController.h"
#include "support/FakeAdMediationSdk.h"
#include "support/FakeAnalyticsSdk.h"
#include "support/FakeDevice.h"
#include "support/FakeStoreSdk.h"

namespace tarnwick::vyk {
class Game;
}

namespace tarnwick::test {

class GlScreen;

/// The game logged an error, stalled, or lacked what was asked for.
class PlayFailure : public core::Error {
public:
    using Error::Error;
};

/// Plays the real game on a fake device, by touches and on a virtual clock. Whatever runs frames throws a PlayFailure
/// when the game logs an error. The data folder and the SDKs last from one start to the next.
///
/// Objects are named as in SceneObject::Find ("Shop/Close"), among the active objects of every scene. Points are in
/// pixels from the bottom left corner.
class GameDriver {
public:
    using Object = core::Handle<engine::SceneObject>;
    using Condition = std::function<bool()>;

    /// In seconds of game time.
    static constexpr float STALL_LIMIT = 30;

    /// It plays with the release settings unless `device.info.isDebugBuild` is set.
    GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    ~GameDriver();

    /// Composes the game, and runs no frame.
    void Launch();
    /// Launches, and plays on until the first game scene is idle.
    void Start();
    /// Launches, and stops once the locale has loaded, with nothing on top of the boot scene.
    void StartWithoutScene();
    /// As when the window is closed: the game saves.
    void Quit();
    /// As when the process is killed: the game saves nothing.
    void Kill();
    /// Quits, lets that much time pass, and starts.
    void Restart(core::TimeSpan away = {});
    bool IsRunning() const { return game != nullptr; }

    /// Changes the game through its services, and saves. A game that is not running is launched just for that.
    void EditSave(const std::function<void()>& edit);
    /// These two edit the save. An item is given by its asset's name.
    void Give(std::string_view item, int amount = 1);
    void PassTutorials();
    int Amount(std::string_view item) const;
    /// Runs a line of the debug console.
    void Command(std::string_view line) const;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// `what` names the condition in the failure.
    void WaitUntil(const Condition& condition, std::string_view what, float stallLimit = STALL_LIMIT);
    /// Until no scene switch and no queued animation has been under way for half a second.
    void WaitUntilIdle();
    /// Until that scene is on top and idle.
    void WaitForScene(std::string_view name);
    /// Until the start-up is over and the first game scene is idle.
    void WaitForFirstScene();
    /// Until there is an active object of that name.
    Object WaitFor(std::string_view path);

    /// Empty when no such object is active.
    static Object Find(std::string_view path);
    static std::vector<Object> FindAll(std::string_view path);
    /// Whether a touch would reach such an object now.
    static bool CanTap(std::string_view path);
    /// What the first Text on or below the object shows.
    static std::string TextOf(std::string_view path);
    /// What every active Text shows.
    static std::vector<std::string> Texts();
    /// A line for each active Text that shows a key or a placeholder, overflows, or is too small to read in a window of
    /// 360x780. It is cheap, and gives the same answer on any screen of that shape.
    static std::vector<std::string> TextFaults();
    /// Throws a PlayFailure that lists them.
    static void CheckTexts();
    /// Where the camera shows that point of the world.
    static engine::Vec2 ToScreen(engine::Vec3 point);

    /// Waits until the UI object is in sight, on top and at rest, and taps it.
    void Tap(std::string_view path);
    void Tap(const Object& target);
    void TapAt(engine::Vec2 point);
    /// Waits until the game is idle and no UI covers that point of the world, and taps it.
    void TapInWorld(engine::Vec3 point);
    /// A stroke that is quick enough to count as a swipe.
    void Swipe(engine::Vec2 from, engine::Vec2 to);
    /// A stroke that is too slow to be a swipe, and ends at rest.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Sends one change of a finger, and runs a frame.
    void Touch(engine::TouchEvent::Phase phase, engine::Vec2 point, std::int64_t finger = 0);

    /// Runs one frame through real OpenGL, and saves it as a PNG.
    void Screenshot(const std::filesystem::path& file);

    /// The analytics events of that name, over every run so far.
    std::vector<FakeAnalyticsSdk::Event> Events(std::string_view name) const;

    static vyk::ApplicationController& App() { return vyk::ApplicationController::Instance(); }
    template <class T> static T& Service() { return *App().AppLocator().Get<T>(); }
    template <class T> static T& Asset(std::string_view name) { return engine::Engine::Current().Data.Get<T>(name); }
    /// The first active component that is a T; empty when there is none.
    template <class T> static core::Handle<T> FindComponent() {
        const auto found = engine::Engine::Current().Scenes.FindComponents<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Raised before a finger goes down at that point: the moment at which a player has looked at the screen.
    core::Signal<engine::Vec2> BeforeTouch;

    FakeDevice device;
    /// A test may add components of its own before a launch.
    engine::Types types = vyk::GameTypes();
    const std::shared_ptr<FakeAdMediationSdk> ads = std::make_shared<FakeAdMediationSdk>();
    const std::shared_ptr<FakeAnalyticsSdk> analytics = std::make_shared<FakeAnalyticsSdk>();
    /// It sells every store product of the shop for $1.99, unless its catalogue is filled before the first launch.
    const std::shared_ptr<FakeStoreSdk> store = std::make_shared<FakeStoreSdk>();

private:
    void ThrowLoggedErrors();
    void TapWhenAtRest(const std::function<std::optional<engine::Vec2>()>& findPoint, std::string_view name);
    void Stroke(engine::Vec2 from, engine::Vec2 to, int movingFrames, int restingFrames);

    std::unique_ptr<GlScreen> glScreen;
    std::unique_ptr<vyk::Game> game;
};

} // namespace tarnwick::test
