/*
 * Moves one item at a time from the queue into currentAnimation and advances it by one stage per
 * fixed step. Enqueuing only adds to the queue; OnFixedStep does the playing. The item being
 * played has left the queue, so AnimationsLeft does not count it.
 */
#include "framework/animation/AnimationSequencer.h"

#include "framework/log/Log.h"

namespace tarnwick::code {

void AnimationSequencer::EnqueueAnimation(std::shared_ptr<BaseAnimationProvider> item) {
    // The reference stays valid after the pointer is moved into the queue, which then shares
    // ownership of the item.
    const BaseAnimationProvider& queued = core::Require(item.get());
    if (animations.empty() && !queued.SkipStartNotification) {
        OnAnimationStart();
    }
    animations.push_back(std::move(item));
    Log::log(LogPrefix::ANIMATION_SEQUENCER, "Enqueue animation {}, now {} animations to play", queued.Name,
             AnimationsLeft());
}

void AnimationSequencer::DiscardQueuedAnimations() {
    const bool wasBusy = !NoMoreAnimations();
    animations.clear();
    if (wasBusy && !currentAnimation) {
        OnAnimationStop();
    }
}

std::string AnimationSequencer::CurrentAnimationInfo() const {
    return currentAnimation ? fmt::format("{}, {}sec", currentAnimation->Name, currentAnimation->Duration) : "none";
}

void AnimationSequencer::OnFixedStep() {
    if (!currentAnimation) {
        DequeueCurrentAnimation();
    } else if (currentAnimation->IsFinished()) {
        // Emptied before the signal, so that listeners find NoMoreAnimations true and may enqueue
        // again.
        currentAnimation.reset();
        if (animations.empty()) {
            OnAnimationStop();
        }
    } else if (!currentAnimation->IsStarted()) {
        currentAnimation->Play();
    }
}

void AnimationSequencer::DequeueCurrentAnimation() {
    if (animations.empty()) {
        return;
    }
    currentAnimation = std::move(animations.front());
    animations.pop_front();
    if (Log::IsShown(LogPrefix::ANIMATION_SEQUENCER)) {
        Log::log(LogPrefix::ANIMATION_SEQUENCER, "Playing animation {}, {} animations left", CurrentAnimationInfo(),
                 AnimationsLeft());
    }
}

} // namespace tarnwick::code
