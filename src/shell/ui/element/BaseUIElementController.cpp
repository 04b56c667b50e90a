/*
 * Decides when an element first appears, and raises ChangeVisibility on later switches, except in
 * SwitchElementAnimated. The two start-up passes each try InitVisibility and then go on to the
 * inner elements, so a parent is switched before its children. OnFirstFrame covers the gap by
 * hiding an element whose moment has not come yet.
 */
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::vyk {

void BaseUIElementController::Fields(core::FieldTable& fields) {
    BaseSceneVisualController::Fields(fields);
    fields("element", element)("showMode", showMode)("innerUIElements", innerUIElements);
}

core::Handle<engine::SceneObject> BaseUIElementController::Element() const {
    return element ? element : core::Handle<engine::SceneObject>(&Object());
}

void BaseUIElementController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseSceneVisualController::OnPlayerInputContextReady(controller);
    InitVisibility(UIElementShowMode::ON_INIT);
    // Element() rather than Object() is the default root, so a set "element" is also where inner
    // elements are looked for.
    innerUIElements.OnPlayerInputContextReady(controller, Element());
}

void BaseUIElementController::OnFirstCameraReady() {
    InitVisibility(UIElementShowMode::ON_CAMERA_READY);
    innerUIElements.OnFirstCameraReady();
}

void BaseUIElementController::SwitchVisibility(bool isVisible) {
    SwitchVisibility(Element(), isVisible);
    ChangeVisibility(isVisible);
}

void BaseUIElementController::SwitchUIAnimated(bool isVisible, float duration, bool immediate,
                                               bool skipStartNotification) {
    SwitchObjectAnimated(Element(), isVisible, duration, immediate, skipStartNotification);
}

void BaseUIElementController::SwitchObjectAnimated(const core::Handle<engine::SceneObject>& target, bool isVisible,
                                                   float duration, bool immediate, bool skipStartNotification) {
    SwitchVisibilityAnimated(target, isVisible, duration, immediate, skipStartNotification);
    ChangeVisibility(isVisible);
}

void BaseUIElementController::SwitchAndOverlayUIAnimated(bool isVisible, float duration) {
    if (isVisible) {
        Element()->SetAsLastSibling();
    }
    // The virtual call lets a subclass's own way of switching apply here too.
    SwitchUIAnimated(isVisible, duration);
}

void BaseUIElementController::SwitchElementAnimated(bool isVisible, float duration, bool immediate,
                                                    bool skipStartNotification) {
    SwitchVisibilityAnimated(Element(), isVisible, duration, immediate, skipStartNotification);
}

void BaseUIElementController::OnFirstFrame() {
    // An ON_CAMERA_READY element whose camera is late is hidden here, but the flag stays false, so
    // OnFirstCameraReady can still show it. A MANUAL element keeps the state it has.
    if (!visibilityInitialized && showMode != UIElementShowMode::MANUAL) {
        SwitchVisibility(false);
    }
}

void BaseUIElementController::InitVisibility(UIElementShowMode mode) {
    // The flag lets only the first matching pass show the element, so a repeated pass does not
    // reopen what was hidden since. MANUAL matches neither pass.
    if (!visibilityInitialized && mode == showMode) {
        visibilityInitialized = true;
        SwitchVisibility(true);
    }
}

} // namespace tarnwick::vyk
