#pragma once

#include "framework/audio/AudioSoundSO.h"
#include "raid/animation/ActorAnimationState.h"
#include "shell/controller/BaseController.h"

namespace tarnwick::vyk {

/// The base of the components that play the raid's sounds.
class BaseSoundController : public BaseController {
protected:
    /// A null sound plays nothing.
    static void PlaySound(code::AudioSoundSO* sound);
};

/// An actor's sounds, which its template binds to the starts and ends of its animation states.
class ActorSoundController : public BaseSoundController {
public:
    void Fields(core::FieldTable& fields) override;
    void Calls(engine::CallTable& calls) override;

    void PlayAttackSound() const { PlaySoundOf(ActorAnimationState::Attack); }
    void PlayTakeDamageSound() const { PlaySoundOf(ActorAnimationState::TakeDamage); }
    void PlayDefeatSound() const { PlaySoundOf(ActorAnimationState::Defeat); }
    void PlayVictorySound() const { PlaySoundOf(ActorAnimationState::Victory); }
    void PlayResetSound() const { PlaySoundOf(ActorAnimationState::Reset); }
    void PlayVanishSound() const { PlaySound(vanishSound); }
    void PlayBlockSound() const { PlaySound(blockSound); }

protected:
    void PlaySoundOf(ActorAnimationState state) const;

private:
    ByState<code::AudioSoundSO*> sounds;
    code::AudioSoundSO* vanishSound = nullptr;
    code::AudioSoundSO* blockSound = nullptr;
};

/// The hero's sounds, with those of his moves.
class RaidHeroSoundController : public ActorSoundController {
public:
    void Calls(engine::CallTable& calls) override;

    void PlayMoveOutSound() const { PlaySoundOf(ActorAnimationState::MoveOut); }
    void PlayMoveInSound() const { PlaySoundOf(ActorAnimationState::MoveIn); }
};

/// A floor's sounds.
class SectionSoundController : public BaseSoundController {
public:
    void Fields(core::FieldTable& fields) override;

    void PlaySectionTurnSound() const { PlaySound(sectionTurnSound); }
    void PlayCollapseSound() const { PlaySound(collapseSound); }

private:
    code::AudioSoundSO* sectionTurnSound = nullptr;
    code::AudioSoundSO* collapseSound = nullptr;
};

} // namespace tarnwick::vyk
