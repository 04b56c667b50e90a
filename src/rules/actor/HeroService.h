#pragma once

#include "rules/actor/ActorFactory.h"
#include "rules/raid/BaseRaidRelatedModelService.h"

namespace tarnwick::vyk {

class TowerGenerationContext;
class TowerModel;

/// Creates the raid's hero and sets his HP from tower to tower.
class HeroService : public BaseRaidRelatedModelService<HeroModelFactory> {
public:
    using BaseRaidRelatedModelService::BaseRaidRelatedModelService;

    /// Comes before the raid's generation, and stores the hero in the context.
    core::Handle<HeroModel> GenerateHero(RaidDataContext& raidDataContext);

    /// Runs the rule's hero HP strategy for a tower that is being generated.
    void AssignStartingHeroHPForTower(const HeroModel& hero, const TowerModel& tower,
                                      const TowerGenerationContext& context);

    /// Comes after the raid's generation, and gives the hero the first tower's HP without raising a hook.
    void InitHeroHP(RaidDataContext& raidDataContext);

    /// Applies the HP of the tower that has just become active, and notes it for a reset.
    void UpdateHeroHPOnMovingToNextTower(core::Handle<HeroModel> hero, RaidDataContext& raidDataContext);

    /// Revives the hero with the HP with which he entered the active tower.
    void ResetHero(RaidDataContext& raidDataContext);
};

} // namespace tarnwick::vyk
