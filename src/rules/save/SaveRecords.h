#pragma once

#include "framework/pair/Pair.h"
#include "framework/timedevent/TimedEventFactory.h"
#include "rules/worldmap/WorldMapAreaState.h"

namespace tarnwick::vyk {

/// A timer that may not be running: a list of one record, or of none.
using SavedTimer = std::vector<code::TimedEventPersistentData>;

/// The profile in a save; items are given by id.
struct PlayerProfilePersistentData : code::BasePersistentData {
    void Fields(core::FieldTable& fields);
    std::string ToString() const;

    std::vector<code::Pair<code::EntityId, int>> gameItems;
    SavedTimer energyRestoreTimer;
    SavedTimer energyForAdsTimer;
};

/// An area in a save.
struct WorldMapAreaPersistentData : code::BasePersistentData {
    void Fields(core::FieldTable& fields);

    int seed = 0;
    int upgradeLevel = 0;
    code::EntityId areaTypeId = 0;
    WorldMapAreaState state = WorldMapAreaState::HIDDEN;
    bool isFarmed = false;
    SavedTimer readyToFarmTimer;
};

/// The map in a save.
struct WorldMapPersistentData : code::BasePersistentData {
    void Fields(core::FieldTable& fields);

    std::vector<WorldMapAreaPersistentData> areas;
};

/// The map's hero in a save.
struct WorldMapHeroPersistentData : code::BasePersistentData {
    void Fields(core::FieldTable& fields);

    code::EntityId heroTypeId = 0;
};

/// The player's profile and preferences in a save.
struct PlayerContextPersistentData {
    void Fields(core::FieldTable& fields);

    PlayerProfilePersistentData playerProfile;
    /// The two consents belong to the file's format, but are always written as false and never read.
    bool adsTrackingConsentDefined = false;
    bool privacyPolicyConsent = false;
    bool soundOn = false;
    bool musicOn = false;
    std::string locale;
};

/// The map, its hero and his place in a save.
struct WorldMapContextPersistentData {
    void Fields(core::FieldTable& fields);

    WorldMapPersistentData worldMap;
    code::EntityId currentAreaId = 0;
    WorldMapHeroPersistentData hero;
};

/// The root of a save. Reading one fails when a whole section is missing; any other missing key reads as zero.
struct GameContextPersistentData : code::BasePersistentData {
    void Fields(core::FieldTable& fields);

    PlayerContextPersistentData playerContext;
    WorldMapContextPersistentData worldMapContext;
};

} // namespace tarnwick::vyk
