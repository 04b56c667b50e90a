/*
 * Counts frame time towards WAIT_TIME and then sets a variant picked by random index; an empty
 * name or list leaves the parameter alone while the timer still runs.
 */
#include "framework/animation/AnimatorRandomParams.h"

#include "engine/Engine.h"

namespace tarnwick::code {

void AnimatorRandomParams::Fields(core::FieldTable& fields) {
    AnimatorStateBehaviour::Fields(fields);
    fields("paramName", paramName)("paramVariants", paramVariants);
}

void AnimatorRandomParams::OnStateUpdate(engine::Animator& animator) {
    timer += GetEngine().Time.DeltaTime;
    if (timer < WAIT_TIME) {
        return;
    }
    // Subtracting keeps the overshoot: a timer of 2.25 leaves 0.25 towards the next change.
    timer -= WAIT_TIME;
    if (!paramName.empty() && !paramVariants.empty()) {
        const int index = GetEngine().Rng.Range(0, static_cast<int>(paramVariants.size()));
        animator.SetInteger(paramName, paramVariants[static_cast<std::size_t>(index)]);
    }
}

} // namespace tarnwick::code
