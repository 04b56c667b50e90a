/*
 * Turns an area type and a seed into a filled context, which is handed from one step to the next.
 * The class of the area's settings decides whether the raid is read from a script or generated.
 */
#include "rules/raid/RaidSetUp.h"

#include "framework/log/Log.h"
#include "framework/math/GameMath.h"
#include "rules/VYKLogPrefix.h"
#include "rules/actor/HeroService.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/raid/RaidService.h"
#include "rules/worldmap/WorldMapAreaType.h"

namespace tarnwick::vyk {

std::shared_ptr<RaidDataContext> SetUpRaid(const code::SimpleLocator& locator, const WorldMapAreaType& areaType,
                                           int seed) {
    const auto raids = locator.Get<RaidService>();
    const auto heroes = locator.Get<HeroService>();
    const IRaidGenerationSettings& settings = core::Require(SettingsOf(&areaType).RaidGenerationSettings);
    // A pointer cast gives null for settings of another class instead of throwing, and that null
    // selects GenerateRaid below.
    const auto* scripted = dynamic_cast<const PredefinedRaidGenerationSettings*>(&settings);

    // Must precede the hero and the raid, or their draws would depend on whatever used the
    // generator before.
    code::GameMath::InitRandom(seed);
    auto context = std::make_shared<RaidDataContext>(&areaType);
    code::Log::log(VYKLogPrefix::RAID_GEN, "==================raid generation start=================");
    code::Log::log(VYKLogPrefix::RAID_GEN, "Raid Settings = {}, Seed = {}", settings.Name, seed);
    heroes->GenerateHero(*context);
    if (scripted != nullptr) {
        raids->LoadPredefinedRaid(scripted->Raid, *context);
    } else {
        raids->GenerateRaid(*context);
    }
    heroes->InitHeroHP(*context);
    code::Log::log(VYKLogPrefix::RAID_GEN, "==================raid generation complete=================");
    return context;
}

} // namespace tarnwick::vyk
