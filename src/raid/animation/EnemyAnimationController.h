#pragma once

#include "raid/animation/ActorAnimationController.h"

namespace tarnwick::vyk {

/// Knocks a beaten enemy out of its room, and puts it back for a reset. It stands beside the enemy's view.
class EnemyAnimationController : public ActorAnimationController {
public:
    void Init(code::AnimationSequencer& sequencer) override;
    /// Whatever clips there are, the enemy flies off, and the request's actions run.
    void PlayDefeat(AnimationRequest request) override;
    void PlayReset(AnimationRequest request) override;

private:
    void RestoreOriginalTransform() const;

    engine::Vec3 originalPosition{0};
    engine::Quat originalRotation = engine::NO_ROTATION;
    engine::Vec3 originalScale{1};
};

} // namespace tarnwick::vyk
