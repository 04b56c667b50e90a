#include "FrameTiming.h"
#include "rules/worldmap/WorldMapArea.h"
#include "support/game/MapTouches.h"

#include <benchmark/benchmark.h>

namespace tarnwick::test {

namespace {

/// The whole island in view at 540x1170, with every area conquered and its harvest ready, and an info window open.
void FullyExploredMap(benchmark::State& state) {
    GameDriver game;
    game.PassTutorials();
    game.Give("OpeningStoryShown");
    game.Give("ShopUnlocked");
    game.EditSave([] {
        for (const char* area :
             {"Beach", "Hills", "Forest", "Marsh", "Dunes", "Canyon", "Peaks", "Volcano", "Citadel"}) {
            MapArea(area).State = vyk::WorldMapAreaState::CONQUERED;
        }
    });
    game.Start();
    SelectArea(game, "Hills");
    MeasureFrames(state, game.device);
}
BENCHMARK(FullyExploredMap)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tarnwick::test
