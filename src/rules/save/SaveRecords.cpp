/*
 * Gives each save record its list of file keys and the members they stand for, which a
 * core::FieldTable takes in. Records derived from BasePersistentData list the base's fields first,
 * and a nested record brings its own list. The key strings are the file's format: after a
 * renaming, an older save no longer supplies that value, and where the key is Required it cannot
 * be read.
 */
#include "rules/save/SaveRecords.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

namespace {

// A SavedTimer holds one record at most, so the first is the whole of it; an empty list must not
// reach front().
std::string TimerText(const SavedTimer& timer) {
    return timer.empty() ? "null" : timer.front().ToString();
}

} // namespace

void PlayerProfilePersistentData::Fields(core::FieldTable& fields) {
    BasePersistentData::Fields(fields);
    fields.Required("gameItems", gameItems);
    fields("energyRestoreTimer", energyRestoreTimer)("energyForAdsTimer", energyForAdsTimer);
}

std::string PlayerProfilePersistentData::ToString() const {
    std::string items;
    for (const auto& [itemId, amount] : gameItems) {
        items += fmt::format("{}:{}\n", itemId, amount);
    }
    return fmt::format(
        "PlayerProfile[\nid={},\ngameItems[\n{}\n],\nenergyRestoreTimer[\n{}\n],\nenergyForAdsTimer[\n{}\n]\n]", id,
        items, TimerText(energyRestoreTimer), TimerText(energyForAdsTimer));
}

void WorldMapAreaPersistentData::Fields(core::FieldTable& fields) {
    BasePersistentData::Fields(fields);
    fields("seed", seed)("upgradeLevel", upgradeLevel)("areaTypeId", areaTypeId)("state", state);
    fields("isFarmed", isFarmed)("readyToFarmTimer", readyToFarmTimer);
}

void WorldMapPersistentData::Fields(core::FieldTable& fields) {
    BasePersistentData::Fields(fields);
    fields.Required("areas", areas);
}

void WorldMapHeroPersistentData::Fields(core::FieldTable& fields) {
    BasePersistentData::Fields(fields);
    fields("heroTypeId", heroTypeId);
}

// This record has no base, and so no id of its own to list.
void PlayerContextPersistentData::Fields(core::FieldTable& fields) {
    fields.Required("playerProfile", playerProfile);
    fields("adsTrackingConsentDefined", adsTrackingConsentDefined)("privacyPolicyConsent", privacyPolicyConsent);
    fields("soundOn", soundOn)("musicOn", musicOn)("locale", locale);
}

void WorldMapContextPersistentData::Fields(core::FieldTable& fields) {
    fields.Required("worldMap", worldMap)("currentAreaId", currentAreaId).Required("hero", hero);
}

void GameContextPersistentData::Fields(core::FieldTable& fields) {
    BasePersistentData::Fields(fields);
    fields.Required("playerContext", playerContext).Required("worldMapContext", worldMapContext);
}

} // namespace tarnwick::vyk
