/*
 * Declares the audio service, which splits sound over an effects player, a loop player and a music
 * player. Its volume settings are shared with the caller: a change to SoundOn affects the next
 * request at once, while the players' volumes follow only when SetVolume is called. The last music
 * asked for is remembered, so that asking for it again need not restart it.
 */
#pragma once

#include "framework/audio/AudioSettingsSO.h"
#include "framework/audio/AudioSoundPlayer.h"
#include "framework/service/BaseService.h"

namespace tarnwick::code {

/// Plays effects, loops and music on three players, and switches them by the volumes of their mixer groups.
class AudioService : public BaseService, public IAudioService {
public:
    AudioService(AudioSoundPlayer& sounds, AudioSoundPlayer& loops, AudioSoundPlayer& music,
                 const AudioSettingsSO& audioSettings, SimpleLocator& locator);

    std::shared_ptr<AudioVolumeSettings> Volume() override;
    void SetVolume(std::shared_ptr<AudioVolumeSettings> settings) override;

    void PlaySound(AudioSoundSO* sound, SoundCallback onComplete = {}, bool isUISound = false) override;
    void PlaySound(AudioSoundSO* sound, float pitch, SoundCallback onComplete = {}, bool isUISound = false) override;
    // Returns the index to give to StopLoopSound, or NO_SOURCE when the sound is refused.
    int PlayLoopSound(AudioSoundSO* sound, bool changePitch = false, SoundCallback onComplete = {},
                      bool isUISound = false) override;
    void StopLoopSound(int index) override { loopSoundPlayer->StopLoopSound(index); }
    void StopSounds() override;

    void PlayMusic(AudioSoundSO* music, bool forceRestart = false) override;
    void StopMusic() override { musicPlayer->StopAllPlayedSounds(); }
    void SuspendMusic() override { musicPlayer->SuspendSounds(); }
    void ResumeMusic() override { musicPlayer->ResumeSounds(); }

private:
    /// Tells `onComplete` of a refusal.
    bool CanPlaySound(const AudioSoundSO* sound, bool isUISound, const SoundCallback& onComplete);

    std::shared_ptr<AudioVolumeSettings> volume;
    core::Handle<AudioSoundPlayer> soundPlayer;
    core::Handle<AudioSoundPlayer> loopSoundPlayer;
    core::Handle<AudioSoundPlayer> musicPlayer;
    // Compared by address and never read through; null until a track is asked for.
    const AudioSoundSO* currentMusic = nullptr;
};

} // namespace tarnwick::code
