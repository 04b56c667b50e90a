/*
 * Each frame applies only the change since the last one, so that whatever else moves, turns or
 * scales the object keeps its effect.
 */
#include "engine/animation/LoopMotion.h"

#include "engine/Engine.h"

namespace tarnwick::engine {

void LoopMotion::Fields(core::FieldTable& fields) {
    fields("spin", spin)("bob", bob)("sway", sway)("pulse", pulse)("period", period);
}

void LoopMotion::OnFrame() {
    const float seconds = GetEngine().Time.DeltaTime;
    phase = period > 0 ? glm::fract(phase + seconds / period) : 0;
    const float last = std::exchange(swing, std::sin(glm::radians(phase * 360)));

    SceneObject& object = Object();
    object.SetLocalPosition(object.LocalPosition() + bob * (swing - last));
    object.SetLocalRotation(object.LocalRotation() * FromEuler(spin * seconds + sway * (swing - last)));
    // Divides the old factor out: with a pulse of 0.1, a swing from 0 to 1 scales by 1.1.
    object.SetLocalScale(object.LocalScale() * ((1 + pulse * swing) / (1 + pulse * last)));
}

} // namespace tarnwick::engine
