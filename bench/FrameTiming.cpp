/*
 * Measures frames of the current engine and splits each one's time into drawing and the rest. A
 * TimedRenderer stands between the engine and OpenGL for the length of the run: the engine calls
 * it during RunFrame, and the loop then subtracts the time it kept from that of the whole frame.
 */
#include "FrameTiming.h"

#include "engine/Engine.h"
#include "platform/gl/GlRenderer.h"
#include "support/FakeDevice.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tarnwick::test {

namespace {

/// Enough for the shaders to compile and for the meshes, sprites and glyphs to load.
constexpr int WARM_UP_FRAMES = 10;

template <class Work> double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, so the caller's order stays. Of 300 values, 50 picks index 150 and 95 picks
// index 285; an empty list makes at() throw.
double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

/// Draws through OpenGL, waits for the last pixel, and keeps the time that took.
class TimedRenderer final : public engine::IRenderer {
public:
    explicit TimedRenderer(const FakeDevice& device)
        : renderer(device, platform::GlWindow::Kind::OFFSCREEN, device.screen.size) {}

    void Draw(const engine::DrawList& frame) override {
        lastFrame = &frame;
        // Draw sets the time and Present adds to it, so the sum covers one frame as long as Draw
        // comes first.
        milliseconds = MillisecondsOf([&] { renderer.Draw(frame); });
    }

    void Present() override {
        milliseconds += MillisecondsOf([&] {
            renderer.Present();
            // OpenGL may return before the GPU is done; without this wait, its work would be
            // missing from the frame's time.
            glFinish();
        });
    }

    void Capture(const std::filesystem::path& file) override { renderer.Capture(file); }
    void ReleaseResources() override { renderer.ReleaseResources(); }

    const engine::DrawList* lastFrame = nullptr;
    double milliseconds = 0;

private:
    platform::GlRenderer renderer;
};

void CountContents(benchmark::State& state, const engine::CameraView& view) {
    std::size_t triangles = 0;
    for (const auto& draw : view.meshes) {
        triangles += draw.mesh->indices.size() / 3;
    }
    state.counters["meshes"] = static_cast<double>(view.meshes.size());
    state.counters["triangles"] = static_cast<double>(triangles);
}

} // namespace

void MeasureFrames(benchmark::State& state, FakeDevice& device) {
    engine::Engine& engine = engine::Engine::Current();
    TimedRenderer renderer(device);
    device.renderer = &renderer;
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        engine.RunFrame();
    }
    std::vector<double> whole;
    std::vector<double> ours;
    while (state.KeepRunning()) {
        whole.push_back(MillisecondsOf([&] { engine.RunFrame(); }));
        // A frame of 16 ms with 10 ms in the renderer leaves 6 ms.
        ours.push_back(whole.back() - renderer.milliseconds);
    }
    // The renderer is a local, so the device must not keep its address after the return.
    device.renderer = nullptr;

    state.counters["frame_ms"] = Percentile(whole, 50);
    state.counters["frame_p95_ms"] = Percentile(whole, 95);
    state.counters["ours_ms"] = Percentile(ours, 50);
    if (renderer.lastFrame != nullptr && renderer.lastFrame->view) {
        CountContents(state, *renderer.lastFrame->view);
    }
    // An error that the engine logged marks the benchmark as failed, so its times are not taken
    // for good ones.
    for (const auto& error : device.TakeConsole(engine::Severity::ERROR)) {
        state.SkipWithError(error.c_str());
    }
}

} // namespace tarnwick::test
