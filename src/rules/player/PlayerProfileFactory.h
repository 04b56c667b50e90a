#pragma once

#include "framework/model/BaseModelFactory.h"
#include "rules/player/PlayerProfile.h"
#include "rules/save/SaveRecords.h"

namespace tarnwick::vyk {

/// Stores the player's profile, and converts it to and from its save record.
class PlayerProfileFactory : public code::BaseEntityFactory<PlayerProfile, PlayerProfilePersistentData> {
public:
    using BaseEntityFactory::BaseEntityFactory;
    using BaseEntityFactory::ToEntity;

    /// Stores a profile with the same items and no timers.
    std::shared_ptr<PlayerProfile> Clone(const PlayerProfile& profile) override;

    PlayerProfilePersistentData ToPersistentData(const PlayerProfile& profile) const override;

    /// Throws for an item that is unknown or listed twice.
    core::Handle<PlayerProfile> ToEntity(const PlayerProfilePersistentData& record) override;
};

using PlayerProfileModelFactory = code::BaseModelFactory<PlayerProfileModel, PlayerProfileFactory>;

} // namespace tarnwick::vyk
