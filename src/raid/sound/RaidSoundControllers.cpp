/*
 * Plays the raid's sounds through the audio service. Calls publishes the play methods under names,
 * so that they can be started by name. Those tied to an animation state go through PlaySoundOf,
 * which looks the state up in sounds, and the others play a field of their own.
 */
#include "raid/sound/RaidSoundControllers.h"

#include "engine/scene/CallList.h"
#include "framework/audio/IAudioService.h"

namespace tarnwick::vyk {

void BaseSoundController::PlaySound(code::AudioSoundSO* sound) {
    if (sound != nullptr) {
        Service<code::IAudioService>().PlaySound(sound);
    }
}

void ActorSoundController::Fields(core::FieldTable& fields) {
    fields("sounds", sounds)("vanishSound", vanishSound)("blockSound", blockSound);
}

void ActorSoundController::Calls(engine::CallTable& calls) {
    calls("PlayAttackSound", this, &ActorSoundController::PlayAttackSound);
    calls("PlayTakeDamageSound", this, &ActorSoundController::PlayTakeDamageSound);
    calls("PlayDefeatSound", this, &ActorSoundController::PlayDefeatSound);
    calls("PlayVictorySound", this, &ActorSoundController::PlayVictorySound);
    calls("PlayResetSound", this, &ActorSoundController::PlayResetSound);
    calls("PlayVanishSound", this, &ActorSoundController::PlayVanishSound);
    calls("PlayBlockSound", this, &ActorSoundController::PlayBlockSound);
}

void ActorSoundController::PlaySoundOf(ActorAnimationState state) const {
    // A state for which the lookup finds nothing stays silent, while an entry that holds a null
    // sound gets past this test and is dropped in PlaySound.
    if (const auto* sound = FindByState(sounds, state)) {
        PlaySound(*sound);
    }
}

void RaidHeroSoundController::Calls(engine::CallTable& calls) {
    // This override replaces the base one, so without this call the hero would lose his attack,
    // defeat and block entries.
    ActorSoundController::Calls(calls);
    calls("PlayMoveOutSound", this, &RaidHeroSoundController::PlayMoveOutSound);
    calls("PlayMoveInSound", this, &RaidHeroSoundController::PlayMoveInSound);
}

void SectionSoundController::Fields(core::FieldTable& fields) {
    fields("sectionTurnSound", sectionTurnSound)("collapseSound", collapseSound);
}

} // namespace tarnwick::vyk
