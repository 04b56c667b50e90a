/*
 * Starts a scene's UI from the controller's two readiness callbacks, each of which is passed on to
 * the element container. The input-context pass has to come first, because the container may fill
 * its list of elements in it, while the camera pass and GetUIElement only use that list.
 */
#pragma once

#include "rules/context/GameContext.h"
#include "shell/controller/BaseCameraAwareController.h"
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::vyk {

/// The root of a scene's UI: it starts the two passes through its elements, and lifts the loading curtain.
template <class TPlayerInputContext, class TDataContext>
class BaseUIController : public BaseCameraAwareController<TPlayerInputContext, TDataContext>,
                         public virtual IUIController {
    using Base = BaseCameraAwareController<TPlayerInputContext, TDataContext>;

public:
    void Fields(core::FieldTable& fields) override {
        Base::Fields(fields);
        fields("uiElements", uiElements);
    }

    void OnPlayerInputContextReady(ISceneController& controller) override {
        Base::OnPlayerInputContextReady(controller);
        uiElements.OnPlayerInputContextReady(controller, &this->Object());
        // Comes last, so that elements shown on init have already been switched on when the
        // curtain is asked to lift.
        ToggleLoading(false, {});
    }

    void ToggleLoading(bool on, core::Action onComplete) override {
        BaseController::Game().GlobalUIContext.ToggleGameLoading(on, std::move(onComplete));
    }

    template <class T> core::Handle<T> GetUIElement() const { return uiElements.GetUIElement<T>(); }

protected:
    void OnFirstCameraReady(typename Base::TCamera& /*cameraView*/) override { uiElements.OnFirstCameraReady(); }

private:
    UIElementsContainer uiElements;
};

} // namespace tarnwick::vyk
