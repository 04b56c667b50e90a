#pragma once

#include "framework/model/BaseModelService.h"
#include "rules/player/GameItemsCollectionEnergy.h"
#include "rules/player/PlayerProfileFactory.h"

namespace tarnwick::vyk {

class HeroTypeModel;
class WorldMapAreaModel;

/// The one way to the player's items and to the two energy timers. It never saves: its callers do.
class PlayerProfileService : public code::BaseModelService<PlayerProfileModelFactory> {
public:
    using BaseModelService::BaseModelService;
    using BaseModelService::Create;

    /// Also schedules the profile's timers.
    core::Handle<PlayerProfileModel> Create(core::Handle<PlayerProfile> entity) override;
    core::Handle<PlayerProfileModel> Clone(const PlayerProfile& profile);

    /// Drops every profile, and ends its timers.
    void Clear();

    core::Handle<PlayerProfileModel> Player() const;

    /// A view of the profile's own items, for use at once. Changes through it raise no hook.
    GameItemsCollectionEnergy PlayerEnergy() const;
    int PlayerEnergyAmount() const;

    bool HasEnoughResources(const ItemCollection& resources) const;
    bool HasResourcesToExploreArea(const WorldMapAreaModel& area) const;
    bool HasResourcesToConquerArea(const WorldMapAreaModel& area) const;
    bool HasResourcesToUpgradeArea(const WorldMapAreaModel& area) const;
    bool HasGameItem(const GameItem* item) const;

    /// Throws at the first item that is short; those before it stay withdrawn.
    void WithdrawResources(const ItemCollection& resources);
    void DepositResources(const ItemCollection& resources);
    void DepositGameItem(const GameItem* item, int amount);

    /// The hero types whose marker item has an entry in the profile.
    std::vector<core::Handle<HeroTypeModel>> GetAvailableHeroTypes() const;

    /// Starts the timer, or lengthens the running one by `delay`. Does nothing while the energy is full.
    void StartOrUpdateEnergyRestoreTimer(core::TimeSpan delay, core::TimeSpan period);
    void CancelEnergyRestoreTimer();
    /// Forgets the timer, which must be ending anyway.
    void RemoveEnergyRestoreTimer();

    /// Does nothing while the cooldown runs.
    void StartEnergyForAdsTimer(core::TimeSpan period);
    void RemoveEnergyForAdsTimer();

private:
    ItemCollection& Items() const;
    void ScheduleEnergyRestoreTimer(const PlayerProfile& profile);
    void ScheduleEnergyForAdsTimer(const PlayerProfile& profile);
};

} // namespace tarnwick::vyk
