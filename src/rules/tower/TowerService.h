#pragma once

#include "rules/raid/BaseRaidRelatedModelService.h"
#include "rules/tower/TowerFactory.h"

namespace tarnwick::vyk {

class TowerGenerationContext;
struct TowerGenerationRule;

/// Generates, completes and resets towers.
class TowerService : public BaseRaidRelatedModelService<TowerModelFactory> {
public:
    using BaseRaidRelatedModelService::BaseRaidRelatedModelService;

    /// The context holds the hero, and the raid with the towers before this one.
    core::Handle<TowerModel> GenerateTower(int towerIndex, const TowerGenerationRule& rule,
                                           RaidDataContext& raidDataContext);

    /// Draws the size and builds the sections and rooms, without actors or a path.
    core::Handle<TowerModel> GenerateEmptyTower(int towerIndex, TowerGenerationContext& context,
                                                RaidDataContext& raidDataContext);

    /// Marks the tower when its strategy finds it completed; only a reset clears the mark.
    bool CalculateTowerIsCompleted(TowerModel& tower);

    void ResetTower(core::Handle<TowerModel> tower);
};

} // namespace tarnwick::vyk
