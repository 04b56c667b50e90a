#pragma once

#include "core/DataAsset.h"
#include "core/Signal.h"

#include <map>

namespace tarnwick::engine {

/// A data asset that names a group of audio sources; its volume is the mixer's parameter "<asset name>Volume".
class AudioMixerGroup : public core::DataAsset {};

/// The volumes of the mixer groups, in decibels; a system of the engine.
class AudioMixer {
public:
    /// At this level and below, a group is silent.
    static constexpr float SILENCE = -80;

    /// 0 for a parameter that was never set.
    float GetParameter(std::string_view name) const;
    void SetParameter(const std::string& name, float decibels);

    /// The linear gain of a group; 1 for none.
    float Gain(const AudioMixerGroup* group) const;

    core::Signal<> Changed;

private:
    std::map<std::string, float, std::less<>> parameters;
};

} // namespace tarnwick::engine
