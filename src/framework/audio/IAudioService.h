#pragma once

#include "framework/audio/AudioVolumeSettings.h"

#include <functional>
#include <memory>

namespace tarnwick::code {

class AudioSoundSO;

/// Told true when a sound has ended or was stopped, false when it was refused. May be empty.
using SoundCallback = std::function<void(bool)>;

/// Plays sound effects, loops and music. A null sound is refused, and so is any but a UI sound while sound is off.
class IAudioService {
public:
    static constexpr int NO_SOURCE = -1;

    virtual ~IAudioService() = default;

    /// Never null, and shared with the player's context. A change takes effect when the record is set again.
    virtual std::shared_ptr<AudioVolumeSettings> Volume() = 0;
    virtual void SetVolume(std::shared_ptr<AudioVolumeSettings> settings) = 0;

    virtual void PlaySound(AudioSoundSO* sound, SoundCallback onComplete = {}, bool isUISound = false) = 0;
    virtual void PlaySound(AudioSoundSO* sound, float pitch, SoundCallback onComplete = {}, bool isUISound = false) = 0;

    /// Gives the index to stop the loop by, or NO_SOURCE. `changePitch` draws pitch and volume anew for each pass.
    virtual int PlayLoopSound(AudioSoundSO* sound, bool changePitch = false, SoundCallback onComplete = {},
                              bool isUISound = false) = 0;
    virtual void StopLoopSound(int index) = 0;

    /// Stops every effect and loop.
    virtual void StopSounds() = 0;

    /// Does nothing for the music that was started last, even if it has been stopped, unless `forceRestart` is set.
    virtual void PlayMusic(AudioSoundSO* music, bool forceRestart = false) = 0;
    virtual void StopMusic() = 0;

    /// Mutes the music until ResumeMusic.
    virtual void SuspendMusic() = 0;
    virtual void ResumeMusic() = 0;
};

} // namespace tarnwick::code
