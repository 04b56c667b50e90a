#pragma once

#include "engine/scene/Component.h"
#include "framework/animation/AnimationProviders.h"

#include <deque>

namespace tarnwick::code {

/// Plays queued items strictly one after another, so that the consequences of a move are seen in the order in which
/// the rules produced them. Each item takes at least three fixed steps: taken, played, noticed finished.
class AnimationSequencer : public engine::Component {
public:
    /// Empty until the sequencer's first frame.
    static core::Handle<AnimationSequencer> Instance() { return instance; }

    void EnqueueAnimation(std::shared_ptr<BaseAnimationProvider> item);

    /// Takes an item by value: `EnqueueAnimation(TweenAnimationProvider(tween, "jump"))`.
    template <std::derived_from<BaseAnimationProvider> Item> void EnqueueAnimation(Item item) {
        EnqueueAnimation(std::make_shared<Item>(std::move(item)));
    }

    /// Forgets the items that are waiting; the one that is playing goes on to its end and raises the stop. With none
    /// playing, the stop that the first of them promised is raised at once.
    void DiscardQueuedAnimations();

    bool NoMoreAnimations() const { return animations.empty() && !currentAnimation; }

    /// For diagnosis: "name, 0.5sec" or "none", and the length of the queue.
    std::string CurrentAnimationInfo() const;
    int AnimationsLeft() const { return static_cast<int>(animations.size()); }

    /// Raised when an item enters the empty queue, even while another is playing.
    core::Signal<> OnAnimationStart;

    /// Raised when the last item is noticed finished.
    core::Signal<> OnAnimationStop;

protected:
    void OnFirstFrame() override { instance = this; }
    void OnFixedStep() override;

private:
    void DequeueCurrentAnimation();

    static inline core::Handle<AnimationSequencer> instance;

    std::deque<std::shared_ptr<BaseAnimationProvider>> animations;
    std::shared_ptr<BaseAnimationProvider> currentAnimation;
};

} // namespace tarnwick::code
