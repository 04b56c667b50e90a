#pragma once

#include "engine/ui/Pointer.h"
#include "raid/animation/ActorAnimationController.h"

namespace tarnwick::vyk {

/// For trying a figure out: each click plays the next of the clips of the animation controller beside it.
class ActorAnimationTestController : public engine::Component, public engine::IPointerHandler {
public:
    void Fields(core::FieldTable& fields) override { fields("animationIndex", animationIndex); }
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnFirstFrame() override;

    core::Handle<ActorAnimationController> animationController;
    int animationIndex = 0;
};

} // namespace tarnwick::vyk
