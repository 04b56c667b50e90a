/*
 * Links the energy strategy to the player's profile and its restore timer. Each raid event runs
 * through one shared step, which lets the strategy charge the cost, measures the energy that was
 * lost and orders one period of regeneration for each point. Energy then returns a point at a
 * time, and when the timer ends, whatever is still missing gets a new one.
 */
#include "rules/player/EnergyManagementService.h"

#include "rules/context/GameContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/item/GameItemService.h"
#include "rules/item/ItemAmount.h"
#include "rules/player/PlayerProfileService.h"

namespace tarnwick::vyk {

EnergyManagementService::EnergyManagementService(code::SimpleLocator& locator,
                                                 const IEnergyManagementStrategy& energyStrategy,
                                                 const code::TimedEventSettings& defaultEnergyRestorePeriod,
                                                 const code::TimedEventSettings& energyForAdsRestorePeriod)
    : BaseService(locator), strategy(&energyStrategy), restorePeriod(defaultEnergyRestorePeriod.ToTimeSpan()),
      adsCooldown(energyForAdsRestorePeriod.ToTimeSpan()) {}

bool EnergyManagementService::IsEnergyMaximal() const {
    return MissingEnergy() == 0;
}

bool EnergyManagementService::IsEnoughEnergyToStartRaid(const WorldMapAreaType* areaType) const {
    // Kept in a named local because GameItemsCollectionEnergy holds only a pointer to the
    // collection.
    auto cost = GameItemService::ArrayToDictionary(SettingsOf(areaType).RaidCost);
    return strategy->IsEnoughEnergyForAction(Locator->Get<PlayerProfileService>()->PlayerEnergy(),
                                             GameItemsCollectionEnergy(cost));
}

bool EnergyManagementService::IsEnoughEnergyToStartRaidInCurrentArea() const {
    return IsEnoughEnergyToStartRaid(Locator->Get<GameContext>()->WorldMapContext->CurrentArea->Entity->AreaType);
}

void EnergyManagementService::StartRaid(const WorldMapAreaType* areaType) {
    DoActionAndCheckEnergyGameItemSpend(&IEnergyManagementStrategy::StartAction, areaType);
}

void EnergyManagementService::CompleteRaid(const WorldMapAreaType* areaType) {
    DoActionAndCheckEnergyGameItemSpend(&IEnergyManagementStrategy::CompleteAction, areaType);
}

void EnergyManagementService::FailRaid(const WorldMapAreaType* areaType) {
    DoActionAndCheckEnergyGameItemSpend(&IEnergyManagementStrategy::FailAction, areaType);
}

void EnergyManagementService::RestoreMaxEnergy() {
    const auto profile = Locator->Get<PlayerProfileService>();
    // The gift below covers all that is missing, so the running timer has nothing left to give
    // back.
    profile->CancelEnergyRestoreTimer();

    // The energy may have filled up while the ad ran.
    ItemCollection gift;
    if (!IsEnergyMaximal()) {
        gift.Add(Locator->Get<GameItemService>()->PlayerEnergy, MissingEnergy());
    }
    // With full energy the gift is empty, yet the popup is still shown and the cooldown still
    // starts.
    profile->DepositResources(gift);
    const std::string title = Locator->Get<code::II18nService>()->Text(ENERGY_RESTORED_KEY);
    Locator->Get<GameContext>()->GlobalUIContext.ShowRewardPopup(title, gift);
    profile->StartEnergyForAdsTimer(adsCooldown);
}

void EnergyManagementService::OnEnergyRestored() {
    // A reward or purchase may have filled the energy while the timer was running; the point is
    // then dropped.
    if (!IsEnergyMaximal()) {
        Locator->Get<PlayerProfileService>()->DepositGameItem(Locator->Get<GameItemService>()->PlayerEnergy, 1);
    }
}

void EnergyManagementService::OnEnergyRestoreTimerFinished() {
    // Removed first, so that what follows starts a new timer. With a maximum of 5 and -7 held, 12
    // are missing: the new timer covers 5, and its end leads back here for the rest.
    Locator->Get<PlayerProfileService>()->RemoveEnergyRestoreTimer();
    // A debt is made up a bar at a time: one timer for all of it could be longer than a save may hold.
    RestoreOverTime(std::min(MissingEnergy(), MaxPlayerEnergyAmount));
}

// The moment points to a virtual method, so the call reaches the override of the strategy in use.
// With TicketsEnergyManagementStrategy only StartAction charges; the other moments lose no energy
// and so leave the timer alone.
void EnergyManagementService::DoActionAndCheckEnergyGameItemSpend(Moment moment, const WorldMapAreaType* areaType) {
    const auto profile = Locator->Get<PlayerProfileService>();
    auto energy = profile->PlayerEnergy();
    auto cost = GameItemService::ArrayToDictionary(SettingsOf(areaType).RaidCost);

    // Read before the charge, as the strategy doesn't report what it took:
    // LivesEnergyManagementStrategy takes 2 when 2 are held and the cost is 5.
    const int before = profile->PlayerEnergyAmount();
    (strategy->*moment)(energy, GameItemsCollectionEnergy(cost));
    // Energy comes back only up to the maximum, so a timer for more would pay nothing more, and could be longer than
    // a save holds.
    RestoreOverTime(std::min(before - profile->PlayerEnergyAmount(), MaxPlayerEnergyAmount));
}

void EnergyManagementService::RestoreOverTime(int amount) {
    if (amount > 0) {
        // The first argument is the whole length, the second the step: 3 points at 10 minutes each
        // make 30 minutes.
        Locator->Get<PlayerProfileService>()->StartOrUpdateEnergyRestoreTimer(restorePeriod * amount, restorePeriod);
    }
}

int EnergyManagementService::MissingEnergy() const {
    // In double, so that a deep debt can't overflow the subtraction. Energy above the maximum
    // gives a negative difference and counts as none missing.
    const double held = Locator->Get<PlayerProfileService>()->PlayerEnergyAmount();
    return std::max(0, ToItemAmount(MaxPlayerEnergyAmount - held));
}

} // namespace tarnwick::vyk
