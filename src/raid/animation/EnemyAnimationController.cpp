/*
 * Animates an enemy's defeat as a tween on its own object, and undoes that for a reset. `Init`
 * stores the local position, rotation and scale, which both the flight path and the restoring rely
 * on.
 */
#include "raid/animation/EnemyAnimationController.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/log/Log.h"
#include "framework/log/LogPrefix.h"
#include "framework/util/Actions.h"
#include "rules/view/RaidViews.h"

namespace tarnwick::vyk {

// Call this while the enemy stands in its proper place. A call after a flight would store the
// displaced transform as the original.
void EnemyAnimationController::Init(code::AnimationSequencer& sequencer) {
    ActorAnimationController::Init(sequencer);
    originalPosition = Object().LocalPosition();
    originalRotation = Object().LocalRotation();
    originalScale = Object().LocalScale();
}

void EnemyAnimationController::PlayDefeat(AnimationRequest request) {
    if (!Object().GetComponent<IActorView>()) {
        code::Log::log(code::LogPrefix::ACTOR_ANIMATION, "Cannot find ActorView");
        return;
    }
    constexpr float DURATION = 0.5F;
    constexpr auto LINEAR = engine::Ease::LINEAR;
    // The path starts at the enemy's own place, so that one at the back does not fly through the hero.
    const std::vector path{originalPosition + engine::Vec3(1, 1.5F, 0), originalPosition + engine::Vec3(3, 2, 0)};
    // The three tweens run together for half a second: the path, a spin of 900 degrees, which is
    // two and a half turns, and the change of scale to 0.5.
    const auto flight = engine::Sequence(this)
                            .Append(engine::tween::LocalPath(Object(), path, DURATION).SetEase(LINEAR))
                            .Join(engine::tween::LocalRotateBeyond360(Object(), {0, 0, -900}, DURATION).SetEase(LINEAR))
                            .Join(engine::tween::Scale(Object(), 0.5F, DURATION).SetEase(LINEAR));

    const auto start = [this, onStart = std::move(request.onStart)] {
        code::CallIfSet(onStart);
        AnimationStartEvent(ActorAnimationState::Defeat);
    };
    const auto finish = [this, onFinish = std::move(request.onFinish)] {
        AnimationFinishEvent(ActorAnimationState::Defeat);
        code::CallIfSet(onFinish);
    };
    // The flight is always queued; the request's `immediate`, `zeroDuration` and
    // `defaultAnimation` play no part here.
    animationSequencer->EnqueueAnimation(code::TweenAnimationProvider(flight, "enemy defeated", start, finish));
}

void EnemyAnimationController::PlayReset(AnimationRequest request) {
    // The enemy is put back at once, and again when the default animation starts. That second
    // restore is added before the base class adds its own start action.
    RestoreOriginalTransform();
    // A flight that is still queued would carry it off again.
    if (request.defaultAnimation) {
        request.defaultAnimation->AddStartAction([this] { RestoreOriginalTransform(); });
    }
    ActorAnimationController::PlayReset(std::move(request));
}

// The values are local, so the enemy returns to its place in its parent even if the parent has
// moved or turned meanwhile.
void EnemyAnimationController::RestoreOriginalTransform() const {
    Object().SetLocalPosition(originalPosition);
    Object().SetLocalRotation(originalRotation);
    Object().SetLocalScale(originalScale);
}

} // namespace tarnwick::vyk
