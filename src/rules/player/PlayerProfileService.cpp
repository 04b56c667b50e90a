/*
 * Moves items in and out of the player's profile and runs its two energy timers. Each timer lives
 * twice: as a field of the profile entity and as a scheduled event in TimedEventService. Starting
 * one creates it, stores it in the profile, attaches its callbacks and then raises the change hook
 * with the timer's model; removing one clears the field and raises the hook with null. Withdrawals
 * and deposits change the entity's own collection through Items() and then tell the model.
 */
#include "rules/player/PlayerProfileService.h"

#include "framework/timedevent/TimedEventService.h"
#include "rules/context/GameContext.h"
#include "rules/context/PlayerContext.h"
#include "rules/item/GameItemService.h"
#include "rules/item/ItemAmount.h"
#include "rules/player/EnergyManagementService.h"
#include "rules/player/HeroTypeService.h"
#include "rules/worldmap/WorldMapAreaService.h"

namespace tarnwick::vyk {

core::Handle<PlayerProfileModel> PlayerProfileService::Create(core::Handle<PlayerProfile> entity) {
    auto model = BaseModelService::Create(entity);
    // A profile can arrive with timers already set, and their callbacks are attached here. One
    // that comes from Clone has none, so both calls then pass an empty handle.
    ScheduleEnergyRestoreTimer(*entity);
    ScheduleEnergyForAdsTimer(*entity);
    return model;
}

core::Handle<PlayerProfileModel> PlayerProfileService::Clone(const PlayerProfile& profile) {
    // The factory stores the copy, so the pointer handed to Create outlives the temporary shared
    // pointer it is taken from.
    return Create(ModelFactory->EntityFactory->Clone(profile).get());
}

void PlayerProfileService::Clear() {
    const auto timers = Locator->Get<code::TimedEventService>();
    // The timers are reached through the profiles, so they have to be cancelled before the
    // entities are dropped below.
    for (const auto& profile : ModelFactory->EntityFactory->GetAll()) {
        timers->CancelEvent(profile->EnergyRestoreTimer);
        timers->CancelEvent(profile->EnergyForAdsTimer);
    }
    ModelFactory->Clear();
}

core::Handle<PlayerProfileModel> PlayerProfileService::Player() const {
    return Locator->Get<GameContext>()->PlayerContext->PlayerProfile;
}

GameItemsCollectionEnergy PlayerProfileService::PlayerEnergy() const {
    return GameItemsCollectionEnergy(Items());
}

int PlayerProfileService::PlayerEnergyAmount() const {
    return GameItemService::GetGameItemAmountInCollection(Locator->Get<GameItemService>()->PlayerEnergy, Items());
}

bool PlayerProfileService::HasEnoughResources(const ItemCollection& resources) const {
    return GameItemService::CollectionHasEnoughGameItems(Items(), resources);
}

bool PlayerProfileService::HasResourcesToExploreArea(const WorldMapAreaModel& area) const {
    return HasEnoughResources(WorldMapAreaService::CalculateAreaExplorationCost(area));
}

bool PlayerProfileService::HasResourcesToConquerArea(const WorldMapAreaModel& area) const {
    return HasEnoughResources(WorldMapAreaService::CalculateAreaConquerCost(area));
}

bool PlayerProfileService::HasResourcesToUpgradeArea(const WorldMapAreaModel& area) const {
    return HasEnoughResources(WorldMapAreaService::CalculateAreaUpgradeCost(area));
}

bool PlayerProfileService::HasGameItem(const GameItem* item) const {
    // An entry with an amount of zero does not count here, whereas GetAvailableHeroTypes asks only
    // whether there is an entry.
    return GameItemService::GetGameItemAmountInCollection(item, Items()) >= 1;
}

void PlayerProfileService::WithdrawResources(const ItemCollection& resources) {
    for (const auto& [item, amount] : resources) {
        GameItemService::SubtractGameItemFromCollection(item, amount, Items());
        // The hook carries the signed change, not the new total: withdrawing 5 raises it with -5.
        // The negation is done as a double because negating the lowest int would overflow.
        Player()->GameItemAmountChanged(item, ToItemAmount(-static_cast<double>(amount)));
    }
}

void PlayerProfileService::DepositResources(const ItemCollection& resources) {
    for (const auto& [item, amount] : resources) {
        DepositGameItem(item, amount);
    }
}

void PlayerProfileService::DepositGameItem(const GameItem* item, int amount) {
    // The collection changes before the hook is raised, so a listener that reads the profile finds
    // the new amount.
    GameItemService::AddGameItemToCollection(item, amount, Items());
    Player()->GameItemAmountChanged(item, amount);
}

std::vector<core::Handle<HeroTypeModel>> PlayerProfileService::GetAvailableHeroTypes() const {
    auto heroTypes = Locator->Get<HeroTypeService>()->GetAllHeroTypes();
    // The list is a local copy, so erasing from it leaves the hero type service's own list whole.
    std::erase_if(heroTypes, [&](const auto& heroType) { return !Items().Contains(heroType->Entity->GameItem); });
    return heroTypes;
}

void PlayerProfileService::StartOrUpdateEnergyRestoreTimer(core::TimeSpan delay, core::TimeSpan period) {
    // This check comes before the one for a running timer, so at full energy even a running timer
    // is not lengthened.
    if (Locator->Get<EnergyManagementService>()->IsEnergyMaximal()) {
        return;
    }
    const auto timers = Locator->Get<code::TimedEventService>();
    PlayerProfile& profile = *Player()->Entity;
    if (profile.EnergyRestoreTimer) {
        // Only `delay` is used for a timer that is already there; it keeps the period it was
        // created with.
        timers->AddTimeToEvent(profile.EnergyRestoreTimer, delay);
        return;
    }
    // The field must be set before the scheduling call, which reads the timer from the profile.
    // The hook comes last, when the timer is both stored and scheduled.
    profile.EnergyRestoreTimer = timers->Create(delay, period);
    ScheduleEnergyRestoreTimer(profile);
    Player()->EnergyRestoreTimerChange(timers->GetModelById(profile.EnergyRestoreTimer->Id));
}

void PlayerProfileService::CancelEnergyRestoreTimer() {
    if (const auto timer = Player()->Entity->EnergyRestoreTimer) {
        Locator->Get<code::TimedEventService>()->CancelEvent(timer);
        // Without this the field would stay set, and the next start would add time to a cancelled
        // timer instead of creating one.
        RemoveEnergyRestoreTimer();
    }
}

void PlayerProfileService::RemoveEnergyRestoreTimer() {
    // Cleared before the hook, so a listener that looks at the profile already finds no timer.
    Player()->Entity->EnergyRestoreTimer = nullptr;
    Player()->EnergyRestoreTimerChange(nullptr);
}

void PlayerProfileService::StartEnergyForAdsTimer(core::TimeSpan period) {
    PlayerProfile& profile = *Player()->Entity;
    if (profile.EnergyForAdsTimer) {
        return;
    }
    const auto timers = Locator->Get<code::TimedEventService>();
    // The whole wait is passed as the delay, with a default TimeSpan as the period.
    profile.EnergyForAdsTimer = timers->Create(period, core::TimeSpan());
    ScheduleEnergyForAdsTimer(profile);
    Player()->EnergyForAdsTimerChange(timers->GetModelById(profile.EnergyForAdsTimer->Id));
}

void PlayerProfileService::RemoveEnergyForAdsTimer() {
    Player()->Entity->EnergyForAdsTimer = nullptr;
    Player()->EnergyForAdsTimerChange(nullptr);
}

// Const and yet open to change: the collection belongs to the profile entity, not to this service.
ItemCollection& PlayerProfileService::Items() const {
    return Player()->Entity->GameItems;
}

// The callbacks look up EnergyManagementService when they fire, so it need not be in the locator
// when the timer is scheduled.
void PlayerProfileService::ScheduleEnergyRestoreTimer(const PlayerProfile& profile) {
    Locator->Get<code::TimedEventService>()->ScheduleEvent(
        profile.EnergyRestoreTimer, nullptr,
        core::Guard(this, [this] { Locator->Get<EnergyManagementService>()->OnEnergyRestored(); }),
        core::Guard(this, [this] { Locator->Get<EnergyManagementService>()->OnEnergyRestoreTimerFinished(); }));
}

// The callback clears the profile's field when the cooldown ends, which is what lets
// StartEnergyForAdsTimer start a new one.
void PlayerProfileService::ScheduleEnergyForAdsTimer(const PlayerProfile& profile) {
    Locator->Get<code::TimedEventService>()->ScheduleEvent(profile.EnergyForAdsTimer, nullptr, nullptr,
                                                           core::Guard(this, [this] { RemoveEnergyForAdsTimer(); }));
}

} // namespace tarnwick::vyk
