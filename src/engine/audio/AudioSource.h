#pragma once

#include "engine/assets/AssetReferences.h"
#include "engine/audio/AudioMixer.h"
#include "engine/device/IAudioOutput.h"
#include "engine/scene/Component.h"

namespace tarnwick::engine {

/// Plays one clip at a time; it stops when it is disabled.
class AudioSource : public Component {
public:
    /// Starts `Clip` from its beginning; without one it only stops.
    void Play();
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    /// These two also change a clip that is playing.
    void SetVolume(float value);
    void SetPitch(float value);

    const AudioClip* Clip = nullptr;
    const AudioMixerGroup* Group = nullptr;
    bool Loop = false;

protected:
    void OnCreate() override;
    void OnDisable() override { Stop(); }

private:
    IAudioOutput::Settings VoiceSettings() const;
    void Apply();

    float volume = 1;
    float pitch = 1;
    IAudioOutput::Voice voice = 0;
};

} // namespace tarnwick::engine
