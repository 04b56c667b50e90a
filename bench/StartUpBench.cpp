#include "support/game/GameDriver.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tarnwick::test {

namespace {

/// From a program that has read no file to the end of its first frame, undrawn: the data read and checked, the boot
/// scene composed and the save read.
void FirstFrame(benchmark::State& state) {
    while (state.KeepRunning()) {
        GameDriver game;
        const auto start = std::chrono::steady_clock::now();
        game.Launch();
        game.RunFrames(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(FirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tarnwick::test
