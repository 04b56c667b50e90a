#pragma once

#include "engine/scene/Component.h"
#include "framework/audio/IAudioService.h"
#include "framework/locator/SimpleLocator.h"

namespace tarnwick::engine {
class ParticleSystem;
}

namespace tarnwick::vyk {

/// A field of a view or a controller that plays one of its particle systems and one of its sounds, drawn from the
/// seeded generator. In JSON: `{"particles": ["Sparks"], "sounds": ["CoinSound"]}`; either list may be empty.
class BaseFXController {
public:
    void Fields(core::FieldTable& fields);

    /// No sound plays before this. A UI sound plays even while sound is switched off.
    void Init(const code::SimpleLocator& locator, bool playsUISounds = false);

    /// With an amount of 0 the system keeps its own burst.
    void Play(int particlesAmount = 0);
    void PlayVFX();
    void PlayVFX(int particlesAmount);
    void StopVFX() const;
    void PlaySFX() const;

private:
    engine::ParticleSystem& DrawParticles();

    std::vector<core::Handle<engine::ParticleSystem>> particles;
    std::vector<code::AudioSoundSO*> sounds;
    core::Handle<code::IAudioService> audioService;
    std::size_t currentParticleIndex = 0;
    bool isUIFX = false;
};

} // namespace tarnwick::vyk
