#pragma once

namespace benchmark {
class State;
}

namespace tarnwick::test {

class FakeDevice;

/// Runs the current engine for a frame an iteration, drawn through real OpenGL at the device's size. The counters are
/// the median and the 95th percentile of the whole frame, the median of our own share (update and draw lists), and what
/// the last frame held.
void MeasureFrames(benchmark::State& state, FakeDevice& device);

} // namespace tarnwick::test
