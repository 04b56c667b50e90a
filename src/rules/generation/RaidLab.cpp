/*
 * Builds a whole raid from an area type and a seed, scripted or generated depending on the kind of
 * the area's settings. The lab wraps one settings object in an area of its own, so that a raid can
 * be made from it and its path checked.
 */
#include "rules/generation/RaidLab.h"

#include "framework/math/GameMath.h"
#include "rules/actor/HeroService.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/raid/RaidService.h"

namespace tarnwick::vyk {

std::shared_ptr<RaidDataContext> BuildRaid(const code::SimpleLocator& locator, const WorldMapAreaType& areaType,
                                           int seed) {
    const auto raids = locator.Get<RaidService>();
    const auto heroes = locator.Get<HeroService>();
    const auto* scripted =
        dynamic_cast<const PredefinedRaidGenerationSettings*>(areaType.Settings->RaidGenerationSettings);

    // Has to precede the hero and the raid, or their draws would not follow from the seed.
    code::GameMath::InitRandom(seed);
    auto context = std::make_shared<RaidDataContext>(&areaType);
    heroes->GenerateHero(*context);
    if (scripted != nullptr) {
        raids->LoadPredefinedRaid(scripted->Raid, *context);
    } else {
        raids->GenerateRaid(*context);
    }
    heroes->InitHeroHP(*context);
    return context;
}

RaidLab::RaidLab(IRaidGenerationSettings& settings) {
    // Only the address is stored, so the settings must outlive the lab.
    areaSettings.RaidGenerationSettings = &settings;
    areaType.Settings = &areaSettings;
}

const Raid& RaidLab::Generate(int seed) {
    const auto raids = Locator.Get<RaidService>();
    raids->StopCurrentRaid();
    const auto context = BuildRaid(Locator, areaType, seed);
    raids->InitRaid(context);
    return *context->Raid->Entity;
}

std::string RaidLab::PathFailure() {
    try {
        // An empty result means that the check passed; exceptions other than core::Error go
        // through to the caller.
        Locator.Get<RaidService>()->CheckRaidPath(*CurrentRaid(Locator));
        return "";
    } catch (const core::Error& failure) {
        return failure.what();
    }
}

} // namespace tarnwick::vyk
