/*
 * Suspends routines until a condition holds. The waits for time and frames all go through
 * WaitUntil, which hands the routine's resumer and its condition to the engine's WaitList; each
 * Run then tests the conditions and resumes those that are due.
 */
#include "engine/scene/Waits.h"

#include "engine/Engine.h"

namespace tarnwick::engine {

namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double TOLERANCE = 0.00001;

core::Task<> WaitOnClock(const double* clock, float seconds) {
    auto wait = WaitUntil([clock, end = *clock + seconds - TOLERANCE] { return *clock >= end; });
    co_await wait;
}

} // namespace

core::Task<> WaitSeconds(float seconds) {
    return WaitOnClock(&Engine::Current().Time.Time, seconds);
}

core::Task<> WaitRealSeconds(float seconds) {
    return WaitOnClock(&Engine::Current().Time.RealTime, seconds);
}

core::Task<> WaitFrame() {
    // Already true, yet it lasts a frame, because Run passes over waits added in the current one.
    return WaitUntil([] { return true; });
}

core::Task<> WaitUntil(std::function<bool()> condition) {
    return core::Suspend([condition = std::move(condition)](core::Resumer resumer) {
        Engine::Current().System<WaitList>().Add(std::move(resumer), condition);
    });
}

core::Task<> After(float seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    action();
}

void WaitList::Add(core::Resumer resumer, std::function<bool()> isOver) {
    waits.push_back({std::move(resumer), std::move(isOver), Engine::Current().Time.Frame});
}

void WaitList::Run() {
    const auto frame = Engine::Current().Time.Frame;
    // Resumed routines add to `waits`; those go behind the ones that are still waiting.
    auto due = std::exchange(waits, {});
    for (const Wait& wait : due) {
        try {
            // The order matters: a condition is not called in the frame that added it, nor once
            // its routine has stopped waiting.
            if (wait.frame < frame && wait.resumer.IsWaiting() && wait.isOver()) {
                wait.resumer();
            }
        } catch (...) {
            // A condition that throws fails its own routine only, and the loop goes on to the
            // others.
            wait.resumer.Fail(std::current_exception());
        }
    }
    std::erase_if(due, [](const Wait& wait) { return !wait.resumer.IsWaiting(); });
    std::ranges::move(waits, std::back_inserter(due));
    waits = std::move(due);
}

} // namespace tarnwick::engine
