/*
 * Checks a sound's authored ranges, and starts the sound on a source that the caller supplies,
 * with a random clip and volume but the caller's pitch.
 */
#include "framework/audio/AudioSoundSO.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace tarnwick::code {

void AudioSoundSO::Validate(std::vector<std::string>& problems) const {
    if (!Volume.IsWithin(0, 1)) {
        problems.emplace_back("volume must be a range within 0 to 1");
    }
    if (!Pitch.IsWithin(0, 3)) {
        problems.emplace_back("pitch must be a range within 0 to 3");
    }
}

void AudioSoundSO::Play(engine::AudioSource& source, float pitch) {
    if (Clips.empty()) {
        return;
    }
    const int index = engine::Engine::Current().Rng.Range(0, static_cast<int>(Clips.size()));
    // AudioSoundPlayer::RedrawEachPass compares this with the source's clip to tell whether its
    // loop is still the one playing.
    Current = Clips[static_cast<std::size_t>(index)];
    source.Clip = Current;
    source.SetVolume(Volume.NewValue());
    source.SetPitch(pitch);
    source.Play();
}

} // namespace tarnwick::code
