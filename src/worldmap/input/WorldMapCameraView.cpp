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
    glide.Kill();
    glide = engine::tween::Move(*target, {x, target->Position().y, z}, GLIDE_SECONDS).Play();
}

} // namespace tarnwick::vyk
