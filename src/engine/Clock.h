#pragma once

#include <cstdint>

namespace tarnwick::engine {

/// The game's time, in seconds; it stands still during a frame.
struct Clock {
    static constexpr float FIXED_STEP = 0.02F;

    float TimeScale = 1;
    /// The scaled length of this frame; a long stall counts as a short one.
    float DeltaTime = 0;
    float RealDeltaTime = 0;
    /// Scaled time since the start.
    double Time = 0;
    double RealTime = 0;
    std::uint64_t Frame = 0;
};

} // namespace tarnwick::engine
