#pragma once

#include "rules/raid/BaseRaidRelatedModelService.h"
#include "rules/raid/RaidFactory.h"

namespace tarnwick::vyk {

/// Owns a raid from its generation to its end. A raid is set up by SetUpRaid, then its views are built, then StartRaid.
class RaidService : public BaseRaidRelatedModelService<RaidModelFactory> {
public:
    using BaseRaidRelatedModelService::BaseRaidRelatedModelService;

    /// Generates a raid by the area type's settings, from the seeded generator, and stores it in the context.
    core::Handle<RaidModel> GenerateRaid(RaidDataContext& raidDataContext);

    /// Builds a scripted raid and stores it in the context.
    core::Handle<RaidModel> LoadPredefinedRaid(const PredefinedRaidData& raidData, RaidDataContext& raidDataContext);

    /// Makes it the game's running raid, with a new input context.
    void InitRaid(std::shared_ptr<RaidDataContext> raidDataContext);

    /// InitRaid, then the energy for starting, then a save.
    void StartRaid(std::shared_ptr<RaidDataContext> raidDataContext);

    /// Pays out a won raid, advances the area's seed and saves.
    void CompleteRaid();

    /// Pays out and saves, or else only discards the loot.
    void CompleteTutorialRaid(bool clearLoot);

    void GetExtraLoot();
    void FailRaid();

    /// Frees the raid, but keeps the generation context for a reload.
    void StopCurrentRaid();

    /// Frees the raid and the generation context, and saves.
    void QuitCurrentRaid();

    /// Like QuitCurrentRaid, without the save.
    void OnApplicationQuit();

    /// Gives the generation context its area's seed, or a random one once the area's series is won.
    void InitNextRaidSeed();

    /// Marks the raid when all its towers are completed.
    bool CalculateRaidIsCompleted(RaidModel& raid);

    /// Gives the defeated hero a new try at the active tower.
    void ResetActiveRaidTower();

    bool IsCurrentHeroAlive() const;

    /// Plays the running raid (see InitRaid) along its paths, and throws at the first room that cannot be reached or
    /// won. It handles up to five rooms in a section.
    void CheckRaidPath(RaidDataContext& raidDataContext);

private:
    void CreateModelsOf(Tower& tower);
    void ClearRaidContexts(bool clearRaidGenerationContext);
};

} // namespace tarnwick::vyk
