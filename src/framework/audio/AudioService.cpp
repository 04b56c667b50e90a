/*
 * Passes requests for sound to three players, each set up with its mixer group and limit in the
 * constructor, which requires both groups to be set. Effects and loops go through CanPlaySound,
 * which tells the callback of a refusal; music skips that test and depends on its player's volume
 * alone. The settings are created when first needed, so the other methods read them through
 * Volume().
 */
#include "framework/audio/AudioService.h"

#include "framework/util/Actions.h"

namespace tarnwick::code {

AudioService::AudioService(AudioSoundPlayer& sounds, AudioSoundPlayer& loops, AudioSoundPlayer& music,
                           const AudioSettingsSO& audioSettings, SimpleLocator& locator)
    : BaseService(locator), soundPlayer(&sounds), loopSoundPlayer(&loops), musicPlayer(&music) {
    sounds.Init(core::Require(audioSettings.SoundsMixerGroup), audioSettings.SoundsLimit, false);
    loops.Init(core::Require(audioSettings.SoundsMixerGroup), audioSettings.LoopSoundsLimit, true);
    music.Init(core::Require(audioSettings.MusicMixerGroup), 1, true);
}

std::shared_ptr<AudioVolumeSettings> AudioService::Volume() {
    if (!volume) {
        volume = std::make_shared<AudioVolumeSettings>();
    }
    return volume;
}

void AudioService::SetVolume(std::shared_ptr<AudioVolumeSettings> settings) {
    volume = std::move(settings);
    // Read through Volume() because `settings` may be null; default settings then take its place.
    soundPlayer->ToggleVolume(Volume()->SoundOn);
    loopSoundPlayer->ToggleVolume(Volume()->SoundOn);
    musicPlayer->ToggleVolume(Volume()->MusicOn);
}

void AudioService::PlaySound(AudioSoundSO* sound, SoundCallback onComplete, bool isUISound) {
    // The test takes the callback by reference, so it is still whole when it is moved into the
    // player.
    if (CanPlaySound(sound, isUISound, onComplete)) {
        soundPlayer->PlaySound(*sound, std::move(onComplete));
    }
}

void AudioService::PlaySound(AudioSoundSO* sound, float pitch, SoundCallback onComplete, bool isUISound) {
    if (CanPlaySound(sound, isUISound, onComplete)) {
        soundPlayer->PlaySound(*sound, pitch, std::move(onComplete));
    }
}

int AudioService::PlayLoopSound(AudioSoundSO* sound, bool changePitch, SoundCallback onComplete, bool isUISound) {
    if (!CanPlaySound(sound, isUISound, onComplete)) {
        return NO_SOURCE;
    }
    return loopSoundPlayer->PlayLoopSound(*sound, changePitch, std::move(onComplete));
}

void AudioService::StopSounds() {
    soundPlayer->StopAllPlayedSounds();
    loopSoundPlayer->StopAllPlayedSounds();
}

void AudioService::PlayMusic(AudioSoundSO* music, bool forceRestart) {
    if (music == currentMusic && !forceRestart) {
        return;
    }
    // Null is remembered as well, so asking for null stops the music and the next track counts as
    // new.
    currentMusic = music;
    StopMusic();
    // The source is taken again at once, so the wait for the old music's end would go on for the whole run.
    musicPlayer->StopAllRoutines();
    if (music != nullptr) {
        musicPlayer->PlayLoopSound(*music, false, {});
    }
}

bool AudioService::CanPlaySound(const AudioSoundSO* sound, bool isUISound, const SoundCallback& onComplete) {
    // A UI sound passes even with sound switched off, but a null one is refused in either case.
    const bool allowed = sound != nullptr && (isUISound || Volume()->SoundOn);
    if (!allowed) {
        CallIfSet(onComplete, false);
    }
    return allowed;
}

} // namespace tarnwick::code
