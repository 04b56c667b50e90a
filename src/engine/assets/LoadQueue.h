#pragma once

#include "core/Task.h"

#include <deque>

namespace tarnwick::engine {

/// Gives asynchronous loads their turns: many in a frame, within a time budget, and never inside the call that asks.
class LoadQueue {
public:
    /// Completes when it is this load's turn to do its work.
    core::Task<> Turn();

    /// No further load gets a turn in this frame.
    void EndFrame() { frameEnded = true; }

    void Run();

    /// No load waits for its turn.
    bool IsIdle() const { return waiting.empty(); }

private:
    std::deque<core::Resumer> waiting;
    bool frameEnded = false;
};

} // namespace tarnwick::engine
