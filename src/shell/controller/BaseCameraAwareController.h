#pragma once

#include "engine/camera/Camera.h"
#include "shell/controller/BaseSceneVisualController.h"
#include "shell/view/ObjectOf.h"

namespace tarnwick::vyk {

/// A controller that takes its scene's two contexts from the scene's controller when it is linked.
template <class TPlayerInputContext, class TDataContext>
class BaseSceneContextsAwareController : public BaseSceneVisualController {
public:
    void OnPlayerInputContextReady(ISceneController& controller) override {
        BaseSceneVisualController::OnPlayerInputContextReady(controller);
        inputContext = controller.InputContext().Cast<TPlayerInputContext>();
        dataContext = controller.DataContext().Cast<TDataContext>();
    }

protected:
    core::Handle<TPlayerInputContext> inputContext;
    /// Stays empty on the world map, whose data context is set before any scene is loaded.
    core::Handle<TDataContext> dataContext;
};

/// A controller that also hears each time that its scene's camera has become ready for play.
template <class TPlayerInputContext, class TDataContext>
class BaseCameraAwareController : public BaseSceneContextsAwareController<TPlayerInputContext, TDataContext> {
public:
    using TCamera = typename TPlayerInputContext::CameraType;

    void OnPlayerInputContextReady(ISceneController& controller) override {
        BaseSceneContextsAwareController<TPlayerInputContext, TDataContext>::OnPlayerInputContextReady(controller);
        this->inputContext->Camera.Ready.Subscribe(this, &BaseCameraAwareController::OnCameraObjectReady);
        camera = this->inputContext->Camera.Value();
        mainCamera = ObjectOf(camera).template GetComponent<engine::Camera>();
    }

protected:
    /// Comes just before the first OnCameraReady.
    virtual void OnFirstCameraReady(TCamera& /*cameraView*/) {}
    virtual void OnCameraReady(TCamera& /*cameraView*/) {}

    core::Handle<TCamera> camera;
    /// The one on the camera view's object.
    core::Handle<engine::Camera> mainCamera;

private:
    void OnCameraObjectReady(const core::Handle<core::Owner>& cameraObject) {
        TCamera& cameraView = *cameraObject.Cast<TCamera>();
        if (!std::exchange(firstCameraReadyFired, true)) {
            OnFirstCameraReady(cameraView);
        }
        OnCameraReady(cameraView);
    }

    bool firstCameraReadyFired = false;
};

} // namespace tarnwick::vyk
