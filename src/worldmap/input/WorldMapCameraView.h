#pragma once

#include "engine/tween/Tween.h"
#include "rules/context/WorldMapPlayerInputContext.h"
#include "shell/view/BaseCameraView.h"

namespace tarnwick::engine {
class RigidBody;
class VirtualCamera;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// Moves the target that the map's virtual camera follows: onto the hero at first, then by drags and to open windows.
class WorldMapCameraView : public BaseCameraView<WorldMapPlayerInputContext> {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    void MakeCameraReady() override;
    code::FieldSetNotifier<WorldMapPlayerInputContext>& ContextToWaitFor() const override;

private:
    void OnMoveByWorldDelta(float x, float y, float z);
    void OnMoveToPosition(float x, float y, float z);

    core::Handle<engine::VirtualCamera> vCam;
    /// World units a second, however fast the finger is.
    float movementSpeed = 0;

    core::Handle<engine::SceneObject> target;
    core::Handle<engine::RigidBody> targetBody;
    engine::Tween glide;
};

} // namespace tarnwick::vyk
