/*
 * Wraps the raid service so that a raid can be generated from a seed alone, and then played
 * through to check its paths.
 */
#include "app/raidlab/RaidLab.h"

#include "rules/raid/CurrentRaid.h"
#include "rules/raid/RaidService.h"
#include "rules/raid/RaidSetUp.h"

namespace tarnwick::vyk {

RaidLab::RaidLab(IRaidGenerationSettings& settings) {
    // Only the address is kept, and areaType in turn points to areaSettings, a member of the same
    // lab.
    areaSettings.RaidGenerationSettings = &settings;
    areaType.Settings = &areaSettings;
}

const Raid& RaidLab::Generate(int seed) {
    const auto raids = Locator.Get<RaidService>();
    raids->StopCurrentRaid();
    const auto context = SetUpRaid(Locator, areaType, seed);
    raids->InitRaid(context);
    return *context->Raid->Entity;
}

std::string RaidLab::PathFailure() {
    try {
        Locator.Get<RaidService>()->CheckRaidPath(*CurrentRaid(Locator));
        return "";
    } catch (const core::Error& failure) {
        return failure.what();
    }
}

} // namespace tarnwick::vyk
