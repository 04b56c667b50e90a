/*
 * Fixes the hero's HP on entering a tower through two shared routines: one draws an HP, the other
 * draws only for tower 0 and later leaves the hero as he is. The random strategy chooses between
 * them by a flag that its Init tosses, so Init has to run before the HP of that tower is
 * generated.
 */
#include "rules/generation/HeroHPStrategies.h"

#include "framework/math/GameMath.h"
#include "rules/actor/Actor.h"
#include "rules/generation/HeroGenerationSettings.h"
#include "rules/generation/SettingsAs.h"
#include "rules/tower/Tower.h"

namespace tarnwick::vyk {

namespace {

void ResetHP(Actor& hero, Tower& tower, const IHeroGenerationSettings* settings) {
    const auto& bounds = SettingsAs<const MinMaxHPHeroGenerationSettings>(settings);
    // The upper bound is excluded: 5 and 8 can give 5, 6 or 7.
    hero.HP = code::GameMath::RandomRange(bounds.MinHP, bounds.MaxHP);
    tower.GeneratedHeroHP = hero.HP;
}

void KeepHP(Actor& hero, Tower& tower, const IHeroGenerationSettings* settings) {
    if (tower.TowerIndex == 0) {
        ResetHP(hero, tower, settings);
    } else {
        // Zero stands for "nothing drawn here". The settings are not read on this branch, so their
        // kind matters only for tower 0.
        tower.GeneratedHeroHP = 0;
    }
}

} // namespace

void ResetHeroHPStrategy::GenerateHeroHPForTower(Actor& hero, Tower& tower,
                                                 const IHeroGenerationSettings* settings) const {
    ResetHP(hero, tower, settings);
}

void KeepHeroHPStrategy::GenerateHeroHPForTower(Actor& hero, Tower& tower,
                                                const IHeroGenerationSettings* settings) const {
    KeepHP(hero, tower, settings);
}

void PredefinedHeroHPStrategy::GenerateHeroHPForTower(Actor& /*hero*/, Tower& tower,
                                                      const IHeroGenerationSettings* settings) const {
    tower.GeneratedHeroHP = SettingsAs<const PredefinedHeroGenerationSettings>(settings).HPForTower(tower.TowerIndex);
}

void RandomHeroHPStrategy::Init(TowerGenerationContext& /*context*/) {
    // Gives 0 or 1, and is drawn for tower 0 too, where both outcomes reset the HP; skipping it
    // there would shift the seed's later draws.
    keepsHP = code::GameMath::RandomRange(0, 2) == 0;
}

void RandomHeroHPStrategy::GenerateHeroHPForTower(Actor& hero, Tower& tower,
                                                  const IHeroGenerationSettings* settings) const {
    if (keepsHP) {
        KeepHP(hero, tower, settings);
    } else {
        ResetHP(hero, tower, settings);
    }
}

} // namespace tarnwick::vyk
