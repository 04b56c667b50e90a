/*
 * Adds one textured quad to the view's effects, laid along the world's x and z axes however the
 * object is turned; a radius of 0.5 at an x scale of 2 reaches 1 each way.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick::engine {

namespace {

/// Keeps the patch from flickering in the floor.
constexpr float LIFT = 0.02F;

} // namespace

void BlobShadow::Fields(core::FieldTable& fields) {
    fields.Required("sprite", sprite)("radius", radius)("color", color);
}

void BlobShadow::Draw(CameraView& view) {
    if (view.Sees({Vec3(0), Vec3(radius)}, Object().WorldMatrix())) {
        const float reach = radius * Object().WorldScale().x;
        view.effects.Add({&sprite->texture}, Object().Position() + UP * LIFT, RIGHT * reach, FORWARD * reach, color);
    }
}

} // namespace tarnwick::engine
