#include "FrameTiming.h"
#include "support/raid/RaidHands.h"
#include "support/raid/ScriptedRaid.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tarnwick::test {

namespace {

/// Starts a game without a scene, and says which of its raids is measured.
using RaidChoice = std::pair<std::string, int> (*)(GameDriver&);

/// Has the most actors of the campaign's raids: 43, in 24 rooms.
std::pair<std::string, int> LargestOfTheCampaign(GameDriver& game) {
    game.PassTutorials();
    game.StartWithoutScene();
    return {"CitadelArea", 8};
}

/// Three towers as large and as full as the game allows: 315 actors, in 105 rooms.
std::pair<std::string, int> ThreeFullTowers(GameDriver& game) {
    const Actors room{{"Dragon", 123}, {"Potion", 456}, {"King", 789}};
    StartWithScriptedBeach(game, 1000, std::vector(3, Floors(7, std::vector(5, room))));
    return {"BeachArea", 0};
}

/// At 540x1170, in front of the first tower that is five rooms wide.
void RaidFrame(benchmark::State& state, RaidChoice choose) {
    constexpr int WIDEST = 5;
    GameDriver game;
    RaidHands hands(game);
    const auto [area, seed] = choose(game);
    hands.Open(area, seed);
    while (RaidHands::ActiveTower().Width < WIDEST && hands.Move()) {
    }
    game.WaitUntilIdle();
    MeasureFrames(state, game.device);
}
BENCHMARK_CAPTURE(RaidFrame, Campaign, LargestOfTheCampaign)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RaidFrame, FullTowers, ThreeFullTowers)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// From asking for the scene to the raid's start, in a fresh game that has read none of its files, and undrawn.
void RaidLoad(benchmark::State& state, RaidChoice choose) {
    while (state.KeepRunning()) {
        GameDriver game;
        const auto [area, seed] = choose(game);
        const auto start = std::chrono::steady_clock::now();
        RaidHands(game).Load(area, seed);
        game.WaitUntil([&] { return !game.Events("level_start").empty(); }, "the raid to start");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK_CAPTURE(RaidLoad, Campaign, LargestOfTheCampaign)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RaidLoad, FullTowers, ThreeFullTowers)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tarnwick::test
