/*
 * Parks the loads that await Turn and lets Run resume them, first come first served, until the
 * frame's time or turns are spent.
 */
#include "engine/assets/LoadQueue.h"

#include "engine/Engine.h"

namespace tarnwick::engine {

namespace {

constexpr double SECONDS_PER_FRAME = 0.012;
/// Bounds a frame on a clock that stands still during it.
constexpr int TURNS_PER_FRAME = 256;

} // namespace

core::Task<> LoadQueue::Turn() {
    return core::Suspend([this](core::Resumer resumer) { waiting.push_back(std::move(resumer)); });
}

void LoadQueue::Run() {
    if (waiting.empty()) {
        return;
    }
    const Device& device = Engine::Current().GetDevice();
    const double end = device.MonotonicSeconds() + SECONDS_PER_FRAME;
    frameEnded = false;
    for (int turn = 0; turn < TURNS_PER_FRAME && !waiting.empty() && !frameEnded; ++turn) {
        // Leaves the queue before it is called, as the load may queue again at once.
        const auto resumer = std::move(waiting.front());
        waiting.pop_front();
        resumer();
        // Checked after the load, so a slow clock never starves the queue.
        frameEnded = frameEnded || device.MonotonicSeconds() >= end;
    }
}

} // namespace tarnwick::engine
