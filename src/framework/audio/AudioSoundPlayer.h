#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioSoundSO.h"
#include "framework/audio/IAudioService.h"

#include <deque>

namespace tarnwick::code {

/// A fixed pool of audio sources in one mixer group. When all are busy, a sound is refused with a warning.
class AudioSoundPlayer : public engine::Component {
public:
    static constexpr float MIN_VOLUME = engine::AudioMixer::SILENCE;
    static constexpr float MAX_VOLUME = 0;
    static constexpr std::string_view MIXER_VOLUME_PARAMETER_SUFFIX = "Volume";

    void Init(const engine::AudioMixerGroup& mixerGroup, int count, bool loop);

    void PlaySound(AudioSoundSO& sound, float pitch, SoundCallback onComplete);
    void PlaySound(AudioSoundSO& sound, SoundCallback onComplete);

    /// Gives the source's index, or IAudioService::NO_SOURCE.
    int PlayLoopSound(AudioSoundSO& sound, bool randomize, SoundCallback onComplete);

    /// Ignores an index that is no source's.
    void StopLoopSound(int index);
    void StopAllPlayedSounds();

    void ToggleVolume(bool on);

    /// Silences the group. However often it is called, one ResumeSounds brings the level back.
    void SuspendSounds();
    void ResumeSounds();

private:
    int Play(std::string_view kind, AudioSoundSO& sound, float pitch, SoundCallback onComplete);
    core::Task<> ReleaseWhenSilent(int index, SoundCallback onComplete);
    core::Task<> RedrawEachPass(int index, AudioSoundSO* sound);
    const core::Handle<engine::AudioSource>& SourceAt(int index) const;
    bool IsReady(int index) const;

    std::vector<core::Handle<engine::AudioSource>> audioSources;

    /// The longest idle first.
    std::deque<int> readySoundSourceIndexes;
    std::optional<float> suspendedVolume;
    std::string volumeParameter;
};

} // namespace tarnwick::code
