#pragma once

#include "core/Task.h"

namespace tarnwick::engine {

// What a routine can co_await. Each wait lasts at least until the next frame.

/// In scaled game time.
core::Task<> WaitSeconds(float seconds);
core::Task<> WaitRealSeconds(float seconds);
core::Task<> WaitFrame();

/// Tests the condition once a frame. Name the task before awaiting it, since its expression holds a lambda.
core::Task<> WaitUntil(std::function<bool()> condition);

/// Calls `action` after that much scaled time: `StartRoutine(After(0.5F, [this] { Hide(); }))`.
core::Task<> After(float seconds, std::function<void()> action);

/// Resumes the routines whose waits are over.
class WaitList {
public:
    void Add(core::Resumer resumer, std::function<bool()> isOver);
    void Run();

private:
    struct Wait {
        core::Resumer resumer;
        std::function<bool()> isOver;
        std::uint64_t frame = 0;
    };

    std::vector<Wait> waits;
};

} // namespace tarnwick::engine
