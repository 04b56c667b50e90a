#include "rules/save/GameContextService.h"
#include "support/game/GameDriver.h"

#include <benchmark/benchmark.h>

namespace tarnwick::test {

namespace {

/// One save of a game with both tutorials passed, as each step of progress makes it: the records, their JSON, the
/// cipher and the file put in place, flushed to the disk of the data folder (a temporary folder).
void SaveGame(benchmark::State& state) {
    GameDriver game;
    game.PassTutorials();
    game.StartWithoutScene();
    auto& saves = GameDriver::Service<vyk::GameContextService>();
    for (auto _ : state) {
        saves.SaveGameContext();
    }
}
BENCHMARK(SaveGame)->Iterations(200)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace tarnwick::test
