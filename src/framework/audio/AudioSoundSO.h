#pragma once

#include "core/DataAsset.h"
#include "engine/assets/AssetReferences.h"
#include "framework/math/FloatRange.h"

namespace tarnwick::engine {
class AudioSource;
} // namespace tarnwick::engine

namespace tarnwick::code {

/// A sound that differs a little each time: one of its clips, at a volume and a pitch from its ranges.
class AudioSoundSO : public core::DataAsset {
public:
    void Fields(core::FieldTable& fields) override { fields("clips", Clips)("volume", Volume)("pitch", Pitch); }
    void Validate(std::vector<std::string>& problems) const override;

    /// Does nothing when there are no clips.
    void Play(engine::AudioSource& source, float pitch);
    void Play(engine::AudioSource& source) { Play(source, Pitch.NewValue()); }

    std::vector<const engine::AudioClip*> Clips;
    FloatRange Volume;
    FloatRange Pitch;

    /// The clip that the last Play chose, on whichever source.
    const engine::AudioClip* Current = nullptr;
};

} // namespace tarnwick::code
