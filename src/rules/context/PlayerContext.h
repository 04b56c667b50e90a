#pragma once

#include "framework/audio/AudioVolumeSettings.h"
#include "rules/player/PlayerProfile.h"

namespace tarnwick::vyk {

/// The player's profile and preferences.
class PlayerContext : public code::BaseEntity {
public:
    using BaseEntity::BaseEntity;

    core::Handle<PlayerProfileModel> PlayerProfile;
    /// Shared with the audio service.
    std::shared_ptr<code::AudioVolumeSettings> AudioVolumeSettings;
    std::string Locale;
};

} // namespace tarnwick::vyk
