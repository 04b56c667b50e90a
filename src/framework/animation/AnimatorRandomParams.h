#pragma once

#include "engine/animation/Animator.h"

namespace tarnwick::code {

/// Varies an animator's state by giving an integer parameter a random one of its values every two seconds.
class AnimatorRandomParams : public engine::AnimatorStateBehaviour {
public:
    void Fields(core::FieldTable& fields) override;

    void OnStateEnter(engine::Animator& animator) override { animator.SetInteger(paramName, 0); }
    void OnStateUpdate(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override { animator.SetInteger(paramName, 0); }

    std::string paramName;
    std::vector<int> paramVariants;

private:
    static constexpr float WAIT_TIME = 2;

    /// Carries over from one visit of the state to the next.
    float timer = 0;
};

} // namespace tarnwick::code
