/*
 * Turns a request to show a state into an item with a start action, a duration and a finish
 * action. With a clip for the state, the item plays it through the animator; without one, the
 * request's default animation or an empty item takes its place. Either way the calls bound to the
 * state run at the start and finish. Items go to the sequencer unless the request is immediate, so
 * `Init` has to come before the first queued state.
 */
#include "raid/animation/ActorAnimationController.h"

#include "framework/log/Log.h"
#include "framework/log/LogPrefix.h"
#include "framework/util/Actions.h"

namespace tarnwick::vyk {

void ActorAnimationController::Fields(core::FieldTable& fields) {
    fields.Required("animator", animator)("clips", clips)("animationDurations", animationDurations);
    fields("animationStartActions", animationStartActions)("animationFinishActions", animationFinishActions);
}

void ActorAnimationController::PlayIdle() {
    PlayAnimation(ActorAnimationState::Idle, {.zeroDuration = true});
}

// Only the hold on the queue is cut short. The attack still waits its turn there unless the
// request also sets `immediate`.
void ActorAnimationController::PlayAttackImmediately(AnimationRequest request) {
    request.zeroDuration = true;
    PlayAnimation(ActorAnimationState::Attack, std::move(request));
}

void ActorAnimationController::PlayAnimation(ActorAnimationState state, AnimationRequest request) {
    if (!HasAnimation(state)) {
        PlayDefaultAnimation(state, request);
        return;
    }
    // The request's own action runs first, then the bound calls, then the clip. The finish mirrors
    // this, with the bound calls ahead of `onFinish`. The animator finds the clip by the
    // enumerator's name, so renaming an enumerator means renaming the clip.
    const auto start = [this, state, onStart = std::move(request.onStart)] {
        code::CallIfSet(onStart);
        AnimationStartEvent(state);
        animator->Play(core::EnumName(state));
    };
    const auto finish = [this, state, onFinish = std::move(request.onFinish)] {
        AnimationFinishEvent(state);
        code::CallIfSet(onFinish);
    };
    const float duration = request.zeroDuration ? INSTANT : GetDurationByState(state);
    const auto name = fmt::format("actor plays {} animation", core::EnumName(state));
    PlayOrEnqueue(std::make_shared<code::ScriptAnimationProvider>(start, duration, this, name, finish),
                  request.immediate);
}

void ActorAnimationController::PlayDefaultAnimation(ActorAnimationState state, const AnimationRequest& request) {
    const auto start = [this, state] { AnimationStartEvent(state); };
    const auto finish = [this, state] { AnimationFinishEvent(state); };
    if (request.defaultAnimation) {
        request.defaultAnimation->AddStartAction(start);
        request.defaultAnimation->AddFinishAction(finish);
        PlayOrEnqueue(request.defaultAnimation, request.immediate);
    } else {
        // The empty item keeps the bound calls in their turn among the queued animations. It is
        // queued even when the request is immediate.
        const auto name = fmt::format("play empty animation instead of {}", core::EnumName(state));
        animationSequencer->EnqueueAnimation(code::ScriptAnimationProvider(start, INSTANT, this, name, finish));
    }
}

void ActorAnimationController::PlayOrEnqueue(std::shared_ptr<code::BaseAnimationProvider> item, bool immediate) const {
    if (immediate) {
        item->Play();
    } else {
        animationSequencer->EnqueueAnimation(std::move(item));
    }
}

// The answer comes from the `clips` field and not from the animator, so that list must match the
// model.
bool ActorAnimationController::HasAnimation(ActorAnimationState state) const {
    return std::ranges::find(clips, state) != clips.end();
}

float ActorAnimationController::GetDurationByState(ActorAnimationState state) const {
    if (animationDurations.empty()) {
        code::Log::Warning("AnimationDurations list for {} is empty!", Name());
    }
    // A state without a row holds the queue for 0.01 seconds. With a single row of 0.8 for Attack,
    // Attack gives 0.8 and TakeDamage gives 0.01.
    const float* duration = FindByState(animationDurations, state);
    return duration != nullptr ? *duration : INSTANT;
}

void ActorAnimationController::AnimationStartEvent(ActorAnimationState state) const {
    code::Log::log(code::LogPrefix::ACTOR_ANIMATION, "{} AnimationStart: {}", Name(), core::EnumName(state));
    RunActions(animationStartActions, state);
}

void ActorAnimationController::AnimationFinishEvent(ActorAnimationState state) const {
    code::Log::log(code::LogPrefix::ACTOR_ANIMATION, "{} AnimationFinish: {}", Name(), core::EnumName(state));
    RunActions(animationFinishActions, state);
}

void ActorAnimationController::RunActions(const ByState<engine::CallList>& actions, ActorAnimationState state) {
    // A state without a row does nothing. If a state has two rows, only the calls of the first
    // run.
    if (const engine::CallList* calls = FindByState(actions, state)) {
        (*calls)();
    }
}

} // namespace tarnwick::vyk
