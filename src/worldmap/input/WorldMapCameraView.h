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

    bool IsGliding() const override { return glide.IsPlaying() || goalAfterHop.has_value(); }

protected:
    void MakeCameraReady() override;
    code::FieldSetNotifier<WorldMapPlayerInputContext>& ContextToWaitFor() const override;

private:
    void OnMoveByWorldDelta(float x, float y, float z);
    void OnMoveToPosition(float x, float y, float z);
    void OnHopStarts(float seconds);
    void GlideTo(engine::Vec2 goal, float seconds, engine::Ease ease);

    core::Handle<engine::VirtualCamera> vCam;
    /// World units a second, however fast the finger is.
    float movementSpeed = 0;

    core::Handle<engine::SceneObject> target;
    core::Handle<engine::RigidBody> targetBody;
    engine::Tween glide;
    /// In x and z: where to go along with the hero, once his hop begins.
    std::optional<engine::Vec2> goalAfterHop;
};

} // namespace tarnwick::vyk
