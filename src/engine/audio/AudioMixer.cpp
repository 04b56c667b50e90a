/*
 * Turns a group's decibel parameter into a linear gain, and signals Changed after each set.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace tarnwick::engine {

float AudioMixer::GetParameter(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void AudioMixer::SetParameter(const std::string& name, float decibels) {
    parameters.insert_or_assign(name, decibels);
    Changed();
}

float AudioMixer::Gain(const AudioMixerGroup* group) const {
    const float decibels = group ? GetParameter(group->AssetName + "Volume") : 0;
    // Twenty decibels are a factor of ten: -20 gives 0.1, while -80 gives exactly 0.
    return decibels <= SILENCE ? 0 : std::pow(10.0F, decibels / 20);
}

} // namespace tarnwick::engine
