#include "worldmap/input/WorldMapCameraView.h"

#include "engine/Engine.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "shell/view/ObjectOf.h"

namespace tarnwick::vyk {

void WorldMapCameraView::Fields(core::FieldTable& fields) {
    fields.Required("vCam", vCam)("movementSpeed", movementSpeed);
}

void WorldMapCameraView::MakeCameraReady() {
    MoveByWorldDelta.Subscribe(this, &WorldMapCameraView::OnMoveByWorldDelta);
    MoveToPosition.Subscribe(this, &WorldMapCameraView::OnMoveToPosition);
    target = vCam->Follow;
    targetBody = target->GetComponent<engine::RigidBody>();
    target->SetPosition(ObjectOf(inputContext->Hero.Value()).Position());
    inputContext->Hero.Value()->HopStarts.Subscribe(this, &WorldMapCameraView::OnHopStarts);
    vCam->Cut();
    OnReady();
}

code::FieldSetNotifier<WorldMapPlayerInputContext>& WorldMapCameraView::ContextToWaitFor() const {
    return gameContext->WorldMapUserInputContext;
}

void WorldMapCameraView::OnMoveByWorldDelta(float x, float /*y*/, float z) {
    const engine::Vec3 direction = engine::NormalizedOrZero(engine::Vec3(x, 0, z));
    targetBody->MovePosition(target->Position() - direction * movementSpeed * GetEngine().Time.DeltaTime);
}

void WorldMapCameraView::OnMoveToPosition(float x, float /*y*/, float z) {
    // Gliding ahead, the camera would leave the hero behind, out of sight: it waits for his hop and keeps pace with it.
    // A hop already under way raises no more HopStarts, so a move that comes during it glides at once.
    if (inputContext->Hero.Value()->HasHopAhead()) {
        glide.Kill();
        goalAfterHop = engine::Vec2(x, z);
        return;
    }
    goalAfterHop.reset();
    GlideTo({x, z}, GLIDE_SECONDS, engine::Ease::OUT_QUAD);
}

void WorldMapCameraView::OnHopStarts(float seconds) {
    if (const auto goal = std::exchange(goalAfterHop, std::nullopt)) {
        GlideTo(*goal, seconds, engine::Ease::LINEAR);
    }
}

void WorldMapCameraView::GlideTo(engine::Vec2 goal, float seconds, engine::Ease ease) {
    glide.Kill();
    glide = engine::tween::Move(*target, {goal.x, target->Position().y, goal.y}, seconds).SetEase(ease).Play();
}

} // namespace tarnwick::vyk
