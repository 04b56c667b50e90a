#pragma once

#include "rules/view/ICameraView.h"
#include "shell/application/ApplicationController.h"
#include "shell/view/BaseView.h"

namespace tarnwick::vyk {

/// A scene's camera, which publishes itself in each input context that is set after its first frame. It implements
/// the context's camera interface, and belongs on the object that has the engine's Camera.
template <class TPlayerInputContext> class BaseCameraView : public BaseView, public TPlayerInputContext::CameraType {
public:
    /// The last step of the scene controller's wiring.
    void Init(code::SimpleLocator& /*locator*/) override { MakeCameraReady(); }

protected:
    /// Prepares the camera for play, and calls OnReady when it is ready, now or later.
    virtual void MakeCameraReady() = 0;
    virtual code::FieldSetNotifier<TPlayerInputContext>& ContextToWaitFor() const = 0;

    void OnReady() { this->Ready(this); }

    void OnFirstFrame() override {
        BaseView::Init(ApplicationController::Instance().AppLocator());
        ContextToWaitFor().Set.Subscribe(this, &BaseCameraView::OnContextSet);
    }

    core::Handle<TPlayerInputContext> inputContext;

private:
    void OnContextSet(const core::Handle<TPlayerInputContext>& context) {
        inputContext = context;
        inputContext->Camera.SetValue(this);
    }
};

} // namespace tarnwick::vyk
