#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/CallList.h"
#include "framework/animation/AnimationSequencer.h"
#include "raid/animation/ActorAnimationState.h"

namespace tarnwick::vyk {

/// What goes with one showing of a state.
struct AnimationRequest {
    /// These run only when the state has a clip.
    core::Action onStart;
    core::Action onFinish;
    /// Plays in place of a missing clip.
    std::shared_ptr<code::BaseAnimationProvider> defaultAnimation;
    /// The clip plays on while the queue goes ahead.
    bool zeroDuration = false;
    /// It plays now, outside the queue.
    bool immediate = false;
};

/// Plays an actor's states as items of the animation sequencer, with the calls that its template binds to them.
class ActorAnimationController : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override;

    virtual void Init(code::AnimationSequencer& sequencer) { animationSequencer = &sequencer; }
    void PlayIdle();
    void PlayAttack(AnimationRequest request) { PlayAnimation(ActorAnimationState::Attack, std::move(request)); }
    void PlayAttackImmediately(AnimationRequest request);
    void PlayTakeDamage(AnimationRequest request) {
        PlayAnimation(ActorAnimationState::TakeDamage, std::move(request));
    }
    virtual void PlayDefeat(AnimationRequest request) {
        PlayAnimation(ActorAnimationState::Defeat, std::move(request));
    }
    virtual void PlayReset(AnimationRequest request) { PlayAnimation(ActorAnimationState::Reset, std::move(request)); }
    void PlayAnimation(ActorAnimationState state, AnimationRequest request);

    /// The states that the actor's model has clips for.
    const std::vector<ActorAnimationState>& Clips() const { return clips; }
    bool HasAnimation(ActorAnimationState state) const;

protected:
    void AnimationStartEvent(ActorAnimationState state) const;
    void AnimationFinishEvent(ActorAnimationState state) const;
    static void RunActions(const ByState<engine::CallList>& actions, ActorAnimationState state);

    ByState<engine::CallList> animationStartActions;
    ByState<engine::CallList> animationFinishActions;
    core::Handle<code::AnimationSequencer> animationSequencer;

private:
    static constexpr float INSTANT = 0.01F;

    void PlayDefaultAnimation(ActorAnimationState state, const AnimationRequest& request);
    void PlayOrEnqueue(std::shared_ptr<code::BaseAnimationProvider> item, bool immediate) const;
    float GetDurationByState(ActorAnimationState state) const;

    core::Handle<engine::Animator> animator;
    std::vector<ActorAnimationState> clips;
    /// For how many seconds a clip holds the queue; it may go on playing after that.
    ByState<float> animationDurations;
};

} // namespace tarnwick::vyk
