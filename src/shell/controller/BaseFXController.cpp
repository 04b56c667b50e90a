/*
 * Plays effects by drawing one entry from each list anew at every call, the particles and the
 * sound independently. The index of the last drawn particle system is kept, which ties StopVFX to
 * the play before it.
 */
#include "shell/controller/BaseFXController.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/audio/AudioSoundSO.h"
#include "framework/math/GameMath.h"

namespace tarnwick::vyk {

namespace {

// The count has to be above 0, so callers test for an empty list first. For 3 entries the range is
// 0 to 3, whose upper end must stay excluded for the result to be an index.
std::size_t DrawIndex(std::size_t count) {
    return static_cast<std::size_t>(code::GameMath::RandomRange(0, static_cast<int>(count)));
}

} // namespace

void BaseFXController::Fields(core::FieldTable& fields) {
    fields("particles", particles)("sounds", sounds);
}

void BaseFXController::Init(const code::SimpleLocator& locator, bool playsUISounds) {
    audioService = locator.Get<code::IAudioService>();
    isUIFX = playsUISounds;
}

void BaseFXController::Play(int particlesAmount) {
    if (particlesAmount != 0) {
        PlayVFX(particlesAmount);
    } else {
        PlayVFX();
    }
    PlaySFX();
}

void BaseFXController::PlayVFX() {
    if (!particles.empty()) {
        DrawParticles().Play();
    }
}

void BaseFXController::PlayVFX(int particlesAmount) {
    if (!particles.empty()) {
        engine::ParticleSystem& system = DrawParticles();
        system.SetBurstCount(0, particlesAmount);
        system.Play();
    }
}

// Stops the last drawn system only; one started by an earlier play runs on. Before the first draw
// the index is 0.
void BaseFXController::StopVFX() const {
    if (!particles.empty()) {
        particles[currentParticleIndex]->Stop();
    }
}

void BaseFXController::PlaySFX() const {
    if (!sounds.empty() && audioService) {
        audioService->PlaySound(sounds[DrawIndex(sounds.size())], code::SoundCallback(), isUIFX);
    }
}

engine::ParticleSystem& BaseFXController::DrawParticles() {
    currentParticleIndex = DrawIndex(particles.size());
    return *particles[currentParticleIndex];
}

} // namespace tarnwick::vyk
