#pragma once

namespace tarnwick::code {

/// The player's two audio switches.
struct AudioVolumeSettings {
    bool SoundOn = true;
    bool MusicOn = true;
};

} // namespace tarnwick::code
