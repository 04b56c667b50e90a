/*
 * Plays sounds on a fixed set of child audio sources, handing out the one at the front of a queue
 * of idle indexes. Init has to run first, as it fills the queue and names the mixer parameter that
 * the volume methods write. Play takes an index out of the queue and starts ReleaseWhenSilent,
 * which puts it back and tells the caller once the source falls silent. The volume methods act on
 * the whole mixer group and leave the queue alone.
 */
#include "framework/audio/AudioSoundPlayer.h"

#include "engine/Engine.h"
#include "engine/scene/Waits.h"
#include "framework/util/Actions.h"

#include <fmt/core.h>

#include <algorithm>

namespace tarnwick::code {

namespace {

engine::AudioMixer& Mixer() {
    return engine::Engine::Current().System<engine::AudioMixer>();
}

} // namespace

void AudioSoundPlayer::Init(const engine::AudioMixerGroup& mixerGroup, int count, bool loop) {
    // A group whose asset is named "Effects" is controlled through the mixer parameter
    // "EffectsVolume".
    volumeParameter = mixerGroup.AssetName + std::string(MIXER_VOLUME_PARAMETER_SUFFIX);
    audioSources.clear();
    readySoundSourceIndexes.clear();
    for (int index = 0; index < count; ++index) {
        const auto source =
            Object().CreateChild(fmt::format("{}Source{}", Name(), index))->AddComponent<engine::AudioSource>();
        source->Group = &mixerGroup;
        source->Loop = loop;
        audioSources.push_back(source);
        readySoundSourceIndexes.push_back(index);
    }
}

void AudioSoundPlayer::PlaySound(AudioSoundSO& sound, float pitch, SoundCallback onComplete) {
    Play("sound", sound, pitch, std::move(onComplete));
}

void AudioSoundPlayer::PlaySound(AudioSoundSO& sound, SoundCallback onComplete) {
    PlaySound(sound, sound.Pitch.NewValue(), std::move(onComplete));
}

int AudioSoundPlayer::PlayLoopSound(AudioSoundSO& sound, bool randomize, SoundCallback onComplete) {
    const int index = Play("loop sound", sound, sound.Pitch.NewValue(), std::move(onComplete));
    if (randomize && index != IAudioService::NO_SOURCE) {
        StartRoutine(RedrawEachPass(index, &sound));
    }
    return index;
}

void AudioSoundPlayer::StopLoopSound(int index) {
    // NO_SOURCE fails this test, so the result of a refused PlayLoopSound can be passed in. The
    // index is not queued here: ReleaseWhenSilent does that when it sees the silence.
    if (index >= 0 && index < std::ssize(audioSources)) {
        SourceAt(index)->Stop();
    }
}

void AudioSoundPlayer::StopAllPlayedSounds() {
    readySoundSourceIndexes.clear();
    for (int index = 0; index < std::ssize(audioSources); ++index) {
        SourceAt(index)->Stop();
        readySoundSourceIndexes.push_back(index);
    }
}

void AudioSoundPlayer::ToggleVolume(bool on) {
    // Forgetting the suspended level keeps a later ResumeSounds from overriding this switch.
    suspendedVolume.reset();
    Mixer().SetParameter(volumeParameter, on ? MAX_VOLUME : MIN_VOLUME);
}

void AudioSoundPlayer::SuspendSounds() {
    // A second call would otherwise record MIN_VOLUME, and ResumeSounds would then restore
    // silence.
    if (!suspendedVolume) {
        suspendedVolume = Mixer().GetParameter(volumeParameter);
    }
    Mixer().SetParameter(volumeParameter, MIN_VOLUME);
}

void AudioSoundPlayer::ResumeSounds() {
    if (suspendedVolume) {
        Mixer().SetParameter(volumeParameter, *suspendedVolume);
        suspendedVolume.reset();
    }
}

int AudioSoundPlayer::Play(std::string_view kind, AudioSoundSO& sound, float pitch, SoundCallback onComplete) {
    if (readySoundSourceIndexes.empty()) {
        GetEngine().GetDevice().WriteConsole(
            engine::Severity::WARNING, fmt::format("All audio sources are busy to play a {} in {}", kind, Name()));
        CallIfSet(onComplete, false);
        return IAudioService::NO_SOURCE;
    }
    const int index = readySoundSourceIndexes.front();
    sound.Play(*SourceAt(index), pitch);
    // The index has to be out of the queue before the routines look, since ReleaseWhenSilent and
    // RedrawEachPass both take a queued index for an idle source.
    readySoundSourceIndexes.pop_front();
    StartRoutine(ReleaseWhenSilent(index, std::move(onComplete)));
    return index;
}

core::Task<> AudioSoundPlayer::ReleaseWhenSilent(int index, SoundCallback onComplete) {
    auto silence = engine::WaitUntil([source = SourceAt(index)] { return !source || !source->IsPlaying(); });
    co_await silence;
    // StopAllPlayedSounds may have queued the index already, and a second entry would let two
    // sounds share one source.
    if (!IsReady(index)) {
        readySoundSourceIndexes.push_back(index);
    }
    // Called after the release, so that a callback which plays another sound finds this source in
    // the queue.
    CallIfSet(onComplete, true);
}

core::Task<> AudioSoundPlayer::RedrawEachPass(int index, AudioSoundSO* sound) {
    const auto source = SourceAt(index);
    const auto isLooping = [&] {
        return source && sound->Current && source->Clip == sound->Current && !IsReady(index);
    };
    while (isLooping()) {
        co_await engine::WaitSeconds(sound->Current->Length());
        // Asked again because the loop may have been stopped during the wait.
        if (isLooping()) {
            source->SetPitch(sound->Pitch.NewValue());
            source->SetVolume(sound->Volume.NewValue());
        }
    }
}

const core::Handle<engine::AudioSource>& AudioSoundPlayer::SourceAt(int index) const {
    return audioSources.at(static_cast<std::size_t>(index));
}

bool AudioSoundPlayer::IsReady(int index) const {
    return std::ranges::find(readySoundSourceIndexes, index) != readySoundSourceIndexes.end();
}

} // namespace tarnwick::code
