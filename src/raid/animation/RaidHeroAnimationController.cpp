/*
 * Queues the tweens that shrink the hero to nothing and grow him back to full size. `PlayMoveOut`
 * leaves him at scale 0, so a `PlayMoveIn` has to follow before he can be seen again.
 */
#include "raid/animation/RaidHeroAnimationController.h"

#include "engine/tween/Tweens.h"
#include "framework/util/Actions.h"

namespace tarnwick::vyk {

void RaidHeroAnimationController::PlayMoveOut(engine::SceneObject& hero, core::Action onFinish) {
    PlayMoveAnimation(ActorAnimationState::MoveOut, hero, 0, std::move(onFinish));
}

void RaidHeroAnimationController::PlayMoveIn(engine::SceneObject& hero) {
    PlayMoveAnimation(ActorAnimationState::MoveIn, hero, 1, {});
}

void RaidHeroAnimationController::PlayMoveAnimation(ActorAnimationState state, engine::SceneObject& hero, float scale,
                                                    core::Action onFinish) {
    constexpr float DURATION = 0.1F;
    // The bound calls are run directly, without the log lines of `AnimationStartEvent`. No clip is
    // looked up, so these states need no entry in `clips`.
    const auto start = [this, state] { RunActions(animationStartActions, state); };
    const auto finish = [this, state, onFinish = std::move(onFinish)] {
        RunActions(animationFinishActions, state);
        code::CallIfSet(onFinish);
    };
    animationSequencer->EnqueueAnimation(
        code::TweenAnimationProvider(engine::tween::Scale(hero, scale, DURATION),
                                     fmt::format("hero moves {}", core::EnumName(state)), start, finish));
}

} // namespace tarnwick::vyk
