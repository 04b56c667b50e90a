#pragma once

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Types.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/DataCatalog.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"

namespace tarnwick::engine {

/// Runs scenes on a device, frame by frame. A process has one engine at a time, and may have many in a row.
class Engine {
public:
    /// `types` holds the game's classes; the engine's own are added. The device must outlive the engine.
    Engine(Device& host, Types gameTypes);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Throws when there is none.
    static Engine& Current();

    /// Runs one frame: input, first frames, fixed steps, frame hooks, routines, loads, tweens, late hooks, layout and
    /// drawing. While paused it only listens to the device. False once the quit hooks have run.
    bool RunFrame();

    /// The quit hooks run at the end of this frame, or of the next one when called between frames.
    void Quit() { quitRequested = true; }

    /// Saves this frame as a PNG once it is drawn. On a device that shows nothing it does nothing.
    void CaptureScreen(std::filesystem::path file) { captures.push_back(std::move(file)); }

    /// Calls into game code: what it throws is logged, with `where`, and the frame goes on. True when it returned.
    template <class Callback> bool Invoke(std::string_view where, Callback&& callback) {
        try {
            callback();
            return true;
        } catch (...) {
            ReportFailure(where, std::current_exception());
            return false;
        }
    }
    void ReportFailure(std::string_view where, const std::exception_ptr& failure) const;
    /// Raised with each line that ReportFailure writes, after it is written.
    core::Signal<const std::string&> FailureReported;

    /// For routines whose host is no component: `core::RoutineHost routines{Engine::FailureLogger("Ads")};`.
    static core::RoutineHost::FailureHandler FailureLogger(std::string where);

    /// The engine's one instance of a system, made on first use. Systems end after the scenes.
    template <class T> T& System() {
        static const std::size_t SLOT = NewSystemSlot();
        if (SLOT >= systems.size() || !systems[SLOT]) {
            auto system = std::make_shared<T>();
            systems.resize(std::max(systems.size(), SLOT + 1));
            systems[SLOT] = std::move(system);
        }
        return *static_cast<T*>(systems[SLOT].get());
    }

    Device& GetDevice() const { return device; }
    const Types& GetTypes() const { return types; }

    Clock Time;
    Random Rng;
    AssetLibrary Assets;
    DataCatalog Data;
    SceneManager Scenes;
    int TargetFrameRate = 60;

private:
    static std::size_t NewSystemSlot();

    void HandleLifeCycle(const DeviceEvent& event);
    void AdvanceClock();
    void Update(const std::vector<DeviceEvent>& events);
    void Draw();

    Device& device;
    Types types;
    std::vector<std::shared_ptr<void>> systems;
    std::vector<std::filesystem::path> captures;
    double startSeconds;
    double unsteppedTime = 0;
    bool paused = false;
    bool quitRequested = false;
    bool hasQuit = false;
};

} // namespace tarnwick::engine
