/*
 * Adds the player's items to the base factory's copying, saving and loading, and both timers to
 * the saved record.
 */
#include "rules/player/PlayerProfileFactory.h"

#include "rules/item/GameItemFactory.h"
#include "rules/save/SavedTimers.h"

namespace tarnwick::vyk {

std::shared_ptr<PlayerProfile> PlayerProfileFactory::Clone(const PlayerProfile& profile) {
    auto clone = BaseEntityFactory::Clone(profile);
    // The clone gets amounts of its own, while the keys still point to the same authored items.
    clone->GameItems = profile.GameItems;
    Store(clone);
    return clone;
}

PlayerProfilePersistentData PlayerProfileFactory::ToPersistentData(const PlayerProfile& profile) const {
    auto record = BaseEntityFactory::ToPersistentData(profile);
    for (const auto& [item, amount] : profile.GameItems) {
        // Saved by id, as an address means nothing in the next run, and in the collection's order,
        // which loading then repeats.
        record.gameItems.push_back({item->Id, amount});
    }
    record.energyRestoreTimer = SaveTimer(*Locator, profile.EnergyRestoreTimer);
    record.energyForAdsTimer = SaveTimer(*Locator, profile.EnergyForAdsTimer);
    return record;
}

core::Handle<PlayerProfile> PlayerProfileFactory::ToEntity(const PlayerProfilePersistentData& record) {
    auto profile = BaseEntityFactory::ToEntity(record);
    const auto items = Locator->Get<GameItemFactory>();
    for (const auto& [itemId, amount] : record.gameItems) {
        // Items are compared by address, so the id has to lead back to the authored item itself.
        profile->GameItems.Add(items->GetSaved(itemId), amount);
    }
    profile->EnergyRestoreTimer = LoadTimer(*Locator, record.energyRestoreTimer);
    profile->EnergyForAdsTimer = LoadTimer(*Locator, record.energyForAdsTimer);
    return profile;
}

} // namespace tarnwick::vyk
