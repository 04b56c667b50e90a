/*
 * Drives the game: each RunFrame takes the device's events, moves the clock and, unless paused,
 * updates scenes and systems in a fixed order and draws; then it frees what was destroyed. Systems
 * are made on demand and kept until the engine ends. Exceptions caught by Invoke go to
 * ReportFailure, which writes them to the console and raises FailureReported.
 */
#include "engine/Engine.h"

#include "engine/assets/LoadQueue.h"
#include "engine/device/IRenderer.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/render/ViewBuilder.h"
#include "engine/scene/HookRunner.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UISystem.h"

#include <fmt/core.h>

namespace tarnwick::engine {

namespace {

/// A frame that took longer counts as this long, so that a stall does not skip whole animations.
constexpr float LONGEST_FRAME = 0.1F;
/// However fast the time scale runs the game, one frame advances it by at most this many fixed steps, a second of game
/// time, so that every frame ends soon and the next one hears the input and a request to quit. A stalled frame at ten
/// times the speed still takes all of its steps.
constexpr int MOST_STEPS_A_FRAME = 50;

Engine* current = nullptr;

} // namespace

Engine::Engine(Device& host, Types gameTypes)
    : Rng(host.NewRandomSeed()), Assets(host), device(host), types(std::move(gameTypes)),
      startSeconds(host.MonotonicSeconds()) {
    // Throwing here runs no destructor, so `current` still points to the engine that is running.
    if (current != nullptr) {
        throw core::InvalidOperationError("Another engine is still running");
    }
    RegisterEngineTypes(types);
    current = this;
}

Engine::~Engine() {
    // Scenes go first, while the systems and Current() still work for whatever their objects do on
    // the way out.
    Scenes.UnloadAll();
    Scenes.FreeDestroyed();
    while (!systems.empty()) {
        // Taken off the list before it is destroyed, so that the list is not in the middle of a
        // change while the destructor runs.
        const auto last = std::move(systems.back());
        systems.pop_back();
    }
    if (IRenderer* renderer = device.Renderer()) {
        renderer->ReleaseResources();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    return core::Require(current);
}

bool Engine::RunFrame() {
    if (hasQuit) {
        return false;
    }
    const auto events = device.NextFrame(TargetFrameRate);
    AdvanceClock();
    for (const auto& event : events) {
        HandleLifeCycle(event);
    }
    if (!paused) {
        Update(events);
        Invoke("Drawing", [this] { Draw(); });
    }
    if (quitRequested) {
        // Set before the hooks run, so they run once: the next RunFrame returns at its top.
        // Standing outside the pause check, this also lets a paused game quit.
        hasQuit = true;
        System<HookRunner>().RunQuit();
    }
    System<HookRunner>().Sweep();
    Scenes.FreeDestroyed();
    return !hasQuit;
}

void Engine::ReportFailure(std::string_view where, const std::exception_ptr& failure) const {
    std::string line;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        line = fmt::format("{}: {}", where, error.what());
    } catch (...) {
        line = fmt::format("{}: unknown error", where);
    }
    device.WriteConsole(Severity::ERROR, line);
    try {
        FailureReported(line);
    } catch (const std::exception& error) {
        // Reporting again could go on for ever.
        device.WriteConsole(Severity::ERROR, fmt::format("Failure report: {}", error.what()));
    }
}

core::RoutineHost::FailureHandler Engine::FailureLogger(std::string where) {
    // The engine is looked up when the failure happens, so a handler may be made before there is
    // an engine.
    return [where = std::move(where)](const std::exception_ptr& failure) { Current().ReportFailure(where, failure); };
}

std::size_t Engine::NewSystemSlot() {
    // Counted per process, not per engine: a later engine finds each type at the same slot, and
    // slots it has not used yet hold null.
    static std::size_t slots = 0;
    return slots++;
}

void Engine::HandleLifeCycle(const DeviceEvent& event) {
    if (const auto* pause = std::get_if<PauseEvent>(&event)) {
        paused = pause->paused;
        // Runs on pausing and on resuming alike, so no gesture spans the gap.
        System<Gestures>().CancelAll();
        System<HookRunner>().RunPause(paused);
    } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        System<HookRunner>().RunFocus(focus->hasFocus);
    } else if (std::holds_alternative<QuitEvent>(event)) {
        Quit();
    }
}

void Engine::AdvanceClock() {
    const double now = device.MonotonicSeconds() - startSeconds;
    Time.RealDeltaTime = static_cast<float>(now - Time.RealTime);
    Time.RealTime = now;
    const float scaled = std::min(Time.RealDeltaTime, LONGEST_FRAME) * Time.TimeScale;
    // At scale 20 a stall of 0.5 s is first cut to 0.1 s, scaled to 2 s, then capped at 1 s. The
    // clock moves before the events are handled, so the frame that ends a pause still has a
    // DeltaTime of 0.
    Time.DeltaTime = paused ? 0 : std::min(scaled, MOST_STEPS_A_FRAME * Clock::FIXED_STEP);
    Time.Time += Time.DeltaTime;
    ++Time.Frame;
}

void Engine::Update(const std::vector<DeviceEvent>& events) {
    auto& hooks = System<HookRunner>();
    hooks.RunFirstFrames();
    System<Gestures>().Update(events);
    Invoke("UI input", [&] { System<UISystem>().HandleInput(events); });

    // The remainder carries over: 0.05 s takes two steps and leaves about 0.01 s for the next
    // frame.
    for (unsteppedTime += Time.DeltaTime; unsteppedTime >= Clock::FIXED_STEP; unsteppedTime -= Clock::FIXED_STEP) {
        hooks.RunFixedStep();
        StepPhysics();
    }
    hooks.RunFrame();
    System<WaitList>().Run();
    hooks.RunFirstFrames();
    System<LoadQueue>().Run();
    System<TweenRunner>().Advance(Time.DeltaTime);
    hooks.RunLateFrame();
    hooks.RunFirstFrames();
    Invoke("UI layout", [this] { System<UISystem>().LayOut(); });
}

void Engine::Draw() {
    // Emptied before the renderer is checked, so requests do not pile up on a device without one.
    const auto files = std::exchange(captures, {});
    IRenderer* renderer = device.Renderer();
    if (renderer == nullptr) {
        return;
    }
    auto& frame = System<DrawList>();
    frame.screenSize = device.GetScreen().size;
    frame.overlay.Clear();
    BuildView(frame.view);
    System<UISystem>().Draw(frame);

    renderer->Draw(frame);
    for (const auto& file : files) {
        Invoke("Screen capture", [&] { renderer->Capture(file); });
    }
    renderer->Present();
}

} // namespace tarnwick::engine
