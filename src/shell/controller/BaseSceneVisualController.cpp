/*
 * Shows and hides scene objects, either by their active flag alone or by a scale animation around
 * it. Animated switches go through the shared sequencer unless they are immediate, and the list
 * versions apply the single version to each item in order.
 */
#include "shell/controller/BaseSceneVisualController.h"

#include "engine/tween/Tweens.h"
#include "shell/application/WaitForAnimations.h"

namespace tarnwick::vyk {

namespace {

using Element = BaseSceneVisualController::Element;

constexpr engine::Vec3 VISIBILITY_MINIMAL_SCALE{0.5F, 0.2F, 0.5F};

// The small scale and the activation wait in the start callback, so a queued element stays as it
// is until its turn comes. The callbacks hold their own handle, since they run after this function
// has returned.
code::TweenAnimationProvider ShowAnimation(const Element& element, float duration) {
    return {engine::tween::Scale(*element, 1.0F, duration), element->Name + " animated switch UI ON", [element] {
                element->SetLocalScale(VISIBILITY_MINIMAL_SCALE);
                element->SetActive(true);
            }};
}

// The element is switched off only after it has shrunk, or the animation would not be seen. It
// keeps the small scale while hidden: ShowAnimation grows it back to 1, whereas SwitchVisibility
// leaves the scale alone.
code::TweenAnimationProvider HideAnimation(const Element& element, float duration) {
    return {engine::tween::Scale(*element, VISIBILITY_MINIMAL_SCALE, duration),
            element->Name + " animated switch UI OFF", nullptr, [element] { element->SetActive(false); }};
}

} // namespace

void BaseSceneVisualController::SwitchVisibility(const Element& element, bool isVisible) {
    if (element) {
        element->SetActive(isVisible);
    }
}

void BaseSceneVisualController::SwitchVisibility(const std::vector<Element>& items, bool isVisible) {
    for (const Element& item : items) {
        SwitchVisibility(item, isVisible);
    }
}

void BaseSceneVisualController::SwitchVisibilityAnimated(const Element& element, bool isVisible, float duration,
                                                         bool immediate, bool skipStartNotification) {
    // Has to come before the animation is built, which reads the element's name.
    if (!element) {
        return;
    }
    auto animation = isVisible ? ShowAnimation(element, duration) : HideAnimation(element, duration);
    animation.SkipStartNotification = skipStartNotification;
    if (immediate) {
        animation.Play();
    } else {
        Sequencer().EnqueueAnimation(std::move(animation));
    }
}

void BaseSceneVisualController::SwitchVisibilityAnimated(const std::vector<Element>& items, bool isVisible,
                                                         float duration, bool immediate, bool skipStartNotification) {
    // Three items make three separate animations, each with the full duration.
    for (const Element& item : items) {
        SwitchVisibilityAnimated(item, isVisible, duration, immediate, skipStartNotification);
    }
}

// The action is taken by value so that it lives in the coroutine for as long as the wait lasts.
core::Task<> BaseSceneVisualController::WaitForAnimationsRoutine(core::Action onWaitingCompleteAction) {
    co_await WaitForAnimations();
    onWaitingCompleteAction();
}

void BaseSceneVisualController::ClearChildren(engine::SceneObject& parent) {
    // Over a copy, since a child that is already dying stays in place until its hooks have run.
    std::vector<Element> children;
    // Runs from the last child to the first, so of three children number 2 is destroyed first and
    // number 0 last.
    for (int index = parent.ChildCount() - 1; index >= 0; --index) {
        children.emplace_back(&parent.Child(index));
    }
    for (const Element& child : children) {
        // Tested only now, because destroying an earlier child may have emptied this handle.
        if (child) {
            child->Destroy();
        }
    }
}

} // namespace tarnwick::vyk
