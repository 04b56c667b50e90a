#include "app/raidlab/RaidLab.h"
#include "framework/log/Log.h"
#include "raidlab/SampleRaids.h"
#include "rules/VYKLogPrefix.h"

#include <benchmark/benchmark.h>

namespace tarnwick::vyk {

namespace {

/// Listens, so that hiding the prefix is what keeps the lines from being formatted.
class DiscardingLogProvider : public code::ILogProvider {
public:
    void log(const std::string& /*message*/) override {}
    void Warning(const std::string& /*message*/) override {}
};

/// Generates a raid of towers of 6 floors by 4 rooms, with up to three actors a room, and frees the one before it.
void GenerateRaid(benchmark::State& state) {
    code::Log::SetLogProvider(std::make_shared<DiscardingLogProvider>());
    code::Log::HidePrefix(VYKLogPrefix::RAID_GEN);
    code::Log::HidePrefix(VYKLogPrefix::APP);

    VariedRaids settings;
    settings.MinTowersPerRaid = settings.MaxTowersPerRaid = static_cast<int>(state.range(0));
    settings.TowerGenerationRules = {&settings.Crowded};
    settings.Crowded.SetSize(6, 6, 4, 4);
    settings.Crowded.Rooms.MinActorsPerRoom = 1;

    RaidLab lab(settings);
    int seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(&lab.Generate(seed++));
    }
    code::Log::Reset();
}

BENCHMARK(GenerateRaid)->ArgName("towers")->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tarnwick::vyk
