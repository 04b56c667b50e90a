#pragma once

#include "engine/device/Device.h"
#include "framework/timedevent/TimedEventService.h"

namespace tarnwick::vyk {

/// Feeds the time that really passes to the timed events, about once a second.
class ApplicationTimer {
public:
    ApplicationTimer(const engine::Device& clock, code::TimedEventService& timedEvents)
        : device(clock), timedEventService(&timedEvents) {
        Reset();
    }

    /// Starts counting from now, and lets the timed events catch up with what they have missed.
    void Reset() {
        appTimerTime = device.UtcNow();
        timedEventService->SetCurrentTime(appTimerTime);
    }

    void Update() {
        const core::DateTime now = device.UtcNow();
        const core::TimeSpan elapsed = now - appTimerTime;
        if (elapsed > PERIOD) {
            appTimerTime = now;
            timedEventService->Tick(elapsed);
        }
    }

private:
    static constexpr core::TimeSpan PERIOD = core::TimeSpan::FromSeconds(1);

    const engine::Device& device;
    core::Handle<code::TimedEventService> timedEventService;
    core::DateTime appTimerTime;
};

} // namespace tarnwick::vyk
