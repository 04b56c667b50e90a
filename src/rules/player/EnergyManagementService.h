#pragma once

#include "framework/service/BaseService.h"
#include "framework/timedevent/TimedEventSettings.h"
#include "rules/player/EnergyManagementStrategies.h"

namespace tarnwick::vyk {

struct WorldMapAreaType;

/// Charges the cost of raids, and gives energy back over time or for an ad.
class EnergyManagementService : public code::BaseService {
public:
    static constexpr const char* ENERGY_RESTORED_KEY = "shop.product.energyforads.purchase.successful";

    /// The strategy must outlive the service.
    EnergyManagementService(code::SimpleLocator& locator, const IEnergyManagementStrategy& energyStrategy,
                            const code::TimedEventSettings& defaultEnergyRestorePeriod,
                            const code::TimedEventSettings& energyForAdsRestorePeriod);

    bool IsEnergyMaximal() const;
    bool IsEnoughEnergyToStartRaid(const WorldMapAreaType* areaType) const;
    bool IsEnoughEnergyToStartRaidInCurrentArea() const;

    void StartRaid(const WorldMapAreaType* areaType);
    void CompleteRaid(const WorldMapAreaType* areaType);
    void FailRaid(const WorldMapAreaType* areaType);

    /// The reward of an ad: tops the energy up, shows the gift and starts the offer's cooldown.
    void RestoreMaxEnergy();

    void OnEnergyRestored();
    void OnEnergyRestoreTimerFinished();

    /// Where regeneration stops; rewards and purchases may go beyond it.
    int MaxPlayerEnergyAmount = 0;

private:
    using Moment = decltype(&IEnergyManagementStrategy::StartAction);

    void DoActionAndCheckEnergyGameItemSpend(Moment moment, const WorldMapAreaType* areaType);
    void RestoreOverTime(int amount);
    int MissingEnergy() const;

    const IEnergyManagementStrategy* strategy;
    core::TimeSpan restorePeriod;
    core::TimeSpan adsCooldown;
};

} // namespace tarnwick::vyk
