#pragma once

#include "shell/controller/BaseController.h"
#include "shell/controller/ControllerInterfaces.h"

namespace tarnwick::vyk {

/// A controller that is linked to its scene's controller, and cleans up when the application switches scenes.
class BaseSceneAwareController : public BaseController, public virtual ISceneAwareController {
public:
    void OnPlayerInputContextReady(ISceneController& controller) override;

protected:
    /// Once for each link, before the scene is unloaded.
    virtual void OnSceneChangeCleanup() {}

    /// Empty before the link; an InvalidCastError when the scene's controller is not a T.
    template <class T> core::Handle<T> SceneController() const { return sceneController.Cast<T>(); }

    core::Handle<ISceneController> sceneController;

private:
    void OnSceneChange();
};

} // namespace tarnwick::vyk
