#pragma once

#include "engine/audio/AudioMixer.h"

namespace tarnwick::code {

/// The mixer groups of the audio service, and how many sounds it plays at once.
class AudioSettingsSO : public core::DataAsset {
public:
    void Fields(core::FieldTable& fields) override {
        fields.Required("soundsMixerGroup", SoundsMixerGroup).Required("musicMixerGroup", MusicMixerGroup);
        fields("soundsLimit", SoundsLimit)("loopSoundsLimit", LoopSoundsLimit);
    }

    const engine::AudioMixerGroup* SoundsMixerGroup = nullptr;
    const engine::AudioMixerGroup* MusicMixerGroup = nullptr;
    int SoundsLimit = 0;
    int LoopSoundsLimit = 0;
};

} // namespace tarnwick::code
