#include "raid/scene/PredefinedRaidSceneController.h"

#include "rules/VYKLogPrefix.h"
#include "rules/actor/HeroService.h"
#include "rules/generation/HeroGenerationSettings.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/generation/SettingsAs.h"
#include "rules/raid/RaidService.h"
#include "rules/worldmap/WorldMapAreaType.h"

namespace tarnwick::vyk {

void PredefinedRaidSceneController::PlayNextRaid() {
    throw core::NotImplementedError();
}

void PredefinedRaidSceneController::CreateRaid(const RaidGenerationContext& /*generation*/, RaidDataContext& raid) {
    const auto& settings =
        SettingsAs<PredefinedRaidGenerationSettings>(SettingsOf(raid.RaidWorldMapAreaType).RaidGenerationSettings);
    code::Log::log(VYKLogPrefix::RAID_GEN, "==================predefined raid generation start=================");
    code::Log::log(VYKLogPrefix::RAID_GEN, "Raid Settings = {}", settings.Name);
    code::Log::log(VYKLogPrefix::RAID_GEN, "Hero Settings = {}", core::Require(settings.HeroGenerationSettings).Name);
    Service<HeroService>().GenerateHero(raid);
    Service<RaidService>().LoadPredefinedRaid(settings.Raid, raid);
    Service<HeroService>().InitHeroHP(raid);
    code::Log::log(VYKLogPrefix::RAID_GEN, "==================predefined raid generation complete=================");
}

} // namespace tarnwick::vyk
