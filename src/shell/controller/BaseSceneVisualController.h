#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/animation/AnimationSequencer.h"
#include "shell/controller/BaseSceneAwareController.h"

namespace tarnwick::vyk {

/// A controller that shows and hides objects, at once or by an animation. Absent objects are ignored.
class BaseSceneVisualController : public BaseSceneAwareController {
public:
    using Element = core::Handle<engine::SceneObject>;

    static constexpr float VISIBILITY_DURATION = 0.2F;

    static code::AnimationSequencer& Sequencer() { return *code::AnimationSequencer::Instance(); }

    static void SwitchVisibility(const Element& element, bool isVisible);
    static void SwitchVisibility(const std::vector<Element>& items, bool isVisible);

    /// Grows or shrinks the element in its turn on the sequencer or, when `immediate`, now and outside the queue.
    /// With `skipStartNotification` the player's input stays on.
    static void SwitchVisibilityAnimated(const Element& element, bool isVisible, float duration = VISIBILITY_DURATION,
                                         bool immediate = false, bool skipStartNotification = false);
    static void SwitchVisibilityAnimated(const std::vector<Element>& items, bool isVisible,
                                         float duration = VISIBILITY_DURATION, bool immediate = false,
                                         bool skipStartNotification = false);

    /// For StartRoutine: runs the action once the sequencer has fallen idle, and no sooner than in 0.1 s.
    static core::Task<> WaitForAnimationsRoutine(core::Action onWaitingCompleteAction);

    static void ClearChildren(engine::SceneObject& parent);
};

} // namespace tarnwick::vyk
