#pragma once

#include "raid/animation/ActorAnimationController.h"

namespace tarnwick::vyk {

/// Adds the hero's own states, and the shrinking and growing by which he moves from place to place.
class RaidHeroAnimationController : public ActorAnimationController {
public:
    void PlayPickup() { PlayAnimation(ActorAnimationState::Pickup, {.zeroDuration = true}); }
    void PlayVictory(core::Action onStart) {
        PlayAnimation(ActorAnimationState::Victory, {.onStart = std::move(onStart), .zeroDuration = true});
    }
    void PlayTowerComplete() { PlayAnimation(ActorAnimationState::TowerComplete, {}); }
    void PlayMoveOut(engine::SceneObject& hero, core::Action onFinish);
    void PlayMoveIn(engine::SceneObject& hero);

private:
    void PlayMoveAnimation(ActorAnimationState state, engine::SceneObject& hero, float scale, core::Action onFinish);
};

} // namespace tarnwick::vyk
