/*
 * Steps through the clips of the neighbouring animation controller, one for each click. It
 * initialises that controller itself, with the shared sequencer, on the first frame.
 */
#include "raid/animation/ActorAnimationTestController.h"

#include "engine/scene/SceneObject.h"
#include "framework/log/Log.h"

namespace tarnwick::vyk {

void ActorAnimationTestController::OnFirstFrame() {
    animationController = Object().GetComponent<ActorAnimationController>();
    animationController->Init(*code::AnimationSequencer::Instance());
}

void ActorAnimationTestController::OnPointerClick(const engine::PointerEvent& /*event*/) {
    const auto& clips = animationController->Clips();
    if (clips.empty()) {
        return;
    }
    // The index moves before playing, so with three clips and a start of 0 the clicks play 1, 2,
    // 0. A start of -1 begins with clip 0.
    animationIndex = (animationIndex + 1) % static_cast<int>(clips.size());
    const ActorAnimationState state = clips.at(static_cast<std::size_t>(animationIndex));
    code::Log::log("", "Playing {} animation state", core::EnumName(state));
    animationController->PlayAnimation(state, {.zeroDuration = true});
}

} // namespace tarnwick::vyk
