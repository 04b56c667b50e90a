#pragma once

#include "core/Signal.h"
#include "shell/controller/BaseSceneVisualController.h"
#include "shell/ui/element/UIElementsContainer.h"

namespace tarnwick::vyk {

/// What first shows an element: only code, the scene's input context becoming ready, or its camera becoming ready.
enum class UIElementShowMode { MANUAL, ON_INIT, ON_CAMERA_READY };

/// A piece of UI that knows when it first appears, how it shows and hides, and which other elements it groups.
class BaseUIElementController : public BaseSceneVisualController {
public:
    void Fields(core::FieldTable& fields) override;

    /// The object that is shown and hidden: the field "element", or else the component's own.
    core::Handle<engine::SceneObject> Element() const;
    UIElementShowMode ShowMode() const { return showMode; }

    /// The screens that outlive the scenes get neither of these passes, and wire themselves when they are created.
    void OnPlayerInputContextReady(ISceneController& controller) override;
    virtual void OnFirstCameraReady();

    template <class T> core::Handle<T> GetUIElement() const { return innerUIElements.GetUIElement<T>(); }

    using BaseSceneVisualController::SwitchVisibility;
    using BaseSceneVisualController::SwitchVisibilityAnimated;

    virtual void SwitchVisibility(bool isVisible);

    /// Grows or shrinks the element, through the animation sequencer unless `immediate` is set.
    virtual void SwitchUIAnimated(bool isVisible, float duration = VISIBILITY_DURATION, bool immediate = false,
                                  bool skipStartNotification = false);

    /// The same for another object.
    void SwitchObjectAnimated(const core::Handle<engine::SceneObject>& target, bool isVisible,
                              float duration = VISIBILITY_DURATION, bool immediate = false,
                              bool skipStartNotification = false);

    /// Like SwitchUIAnimated, but a shown element first comes above its siblings.
    virtual void SwitchAndOverlayUIAnimated(bool isVisible, float duration = VISIBILITY_DURATION);

    /// Like SwitchUIAnimated, but without ChangeVisibility.
    void SwitchElementAnimated(bool isVisible, float duration = VISIBILITY_DURATION, bool immediate = false,
                               bool skipStartNotification = false);

    /// Raised when a switch is asked for, not when its animation ends.
    core::Signal<bool> ChangeVisibility;

protected:
    void OnFirstFrame() override;

private:
    friend class UIElementsContainer;

    void InitVisibility(UIElementShowMode mode);

    core::Handle<engine::SceneObject> element;
    UIElementShowMode showMode = UIElementShowMode::MANUAL;
    UIElementsContainer innerUIElements;
    bool visibilityInitialized = false;
};

} // namespace tarnwick::vyk
