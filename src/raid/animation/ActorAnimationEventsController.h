#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick::vyk {

/// Relays the events named "Start" and "Finish" that a template marks in the states of the animator beside it.
class ActorAnimationEventsController : public engine::Component {
public:
    core::Signal<const engine::AnimationEvent&> AnimationStart;
    core::Signal<const engine::AnimationEvent&> AnimationFinish;

private:
    void OnCreate() override {
        Object().GetComponent<engine::Animator>()->EventReached.Subscribe(this, &ActorAnimationEventsController::Relay);
    }

    void Relay(const engine::AnimationEvent& event) const {
        if (event.name == "Start") {
            AnimationStart(event);
        } else if (event.name == "Finish") {
            AnimationFinish(event);
        }
    }
};

} // namespace tarnwick::vyk
