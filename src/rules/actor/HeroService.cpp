/*
 * Makes the hero of a raid and sets his HP from tower to tower. EnteringHeroHP records what he has
 * on entering a tower, so that a reset can give it back whatever the fights there have done.
 */
#include "rules/actor/HeroService.h"

#include "rules/actor/ActorService.h"
#include "rules/context/RaidDataContext.h"
#include "rules/generation/HeroGenerationSettings.h"
#include "rules/generation/HeroHPStrategies.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "rules/generation/TowerGenerationContext.h"
#include "rules/raid/RaidModel.h"
#include "rules/tower/TowerModel.h"
#include "rules/worldmap/WorldMapAreaType.h"

namespace tarnwick::vyk {

namespace {

Tower& ActiveTowerOf(const RaidDataContext& raidDataContext) {
    return raidDataContext.Raid->Entity->TowerAt(raidDataContext.ActiveTower);
}

// The exchange stores the new HP and keeps the old for the signal, so a change from 20 to 35
// raises UpdateHP(20, 35, false) when the entity already holds 35.
void SetHPOutsideFight(HeroModel& hero, int hp) {
    const int oldHP = std::exchange(hero.Entity->HP, hp);
    hero.UpdateHP(oldHP, hp, false);
}

} // namespace

core::Handle<HeroModel> HeroService::GenerateHero(RaidDataContext& raidDataContext) {
    const auto* settings = SettingsOf(raidDataContext.RaidWorldMapAreaType).RaidGenerationSettings;
    // The class of the settings decides: a predefined raid names its hero's id, and for other
    // settings the cast gives null and the hero is created without a given id.
    if (const auto* predefined = dynamic_cast<const PredefinedRaidGenerationSettings*>(settings)) {
        const code::EntityId heroId = core::Require(predefined->HeroGenerationSettings).HeroId;
        raidDataContext.Hero = Create(ModelFactory->EntityFactory->Create(heroId));
    } else {
        raidDataContext.Hero = Create();
    }
    return raidDataContext.Hero;
}

void HeroService::AssignStartingHeroHPForTower(const HeroModel& hero, const TowerModel& tower,
                                               const TowerGenerationContext& context) {
    core::Require(context.Rule.HeroHPStrategy)
        .GenerateHeroHPForTower(*hero.Entity, *tower.Entity, context.Rule.HeroGenerationSettings);
}

// Sets the HP without raising UpdateHP. A generated HP of 0 is not replaced here, as it is for
// later towers, so the first tower needs a real value.
void HeroService::InitHeroHP(RaidDataContext& raidDataContext) {
    Tower& first = raidDataContext.Raid->Entity->TowerAt(0);
    first.EnteringHeroHP = first.GeneratedHeroHP;
    raidDataContext.Hero->Entity->HP = first.GeneratedHeroHP;
}

void HeroService::UpdateHeroHPOnMovingToNextTower(core::Handle<HeroModel> hero, RaidDataContext& raidDataContext) {
    Tower& tower = ActiveTowerOf(raidDataContext);
    // ActiveTower must already be the new tower. A generated HP of 0 means that he keeps his own:
    // with 45 HP he enters with 45, but with 30 if the tower sets 30.
    tower.EnteringHeroHP = tower.GeneratedHeroHP != 0 ? tower.GeneratedHeroHP : hero->Entity->HP;
    SetHPOutsideFight(*hero, tower.EnteringHeroHP);
}

void HeroService::ResetHero(RaidDataContext& raidDataContext) {
    // Comes first, so that listeners to UpdateHP find him alive again.
    Locator->Get<ActorService>()->ResetActor(raidDataContext.Hero);
    SetHPOutsideFight(*raidDataContext.Hero, ActiveTowerOf(raidDataContext).EnteringHeroHP);
}

} // namespace tarnwick::vyk
