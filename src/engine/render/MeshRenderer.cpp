#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick::engine {

void MeshRenderer::Draw(CameraView& view) {
    const Mat4& world = Object().WorldMatrix();
    if (SharedMesh == nullptr || !view.Sees(SharedMesh->bounds, world) || glm::determinant(glm::mat3(world)) == 0) {
        return;
    }
    MeshDraw& draw = view.meshes.emplace_back(MeshDraw{SharedMesh, world});
    if (SharedMaterial != nullptr) {
        draw.tint = SharedMaterial->LinearTint;
        draw.hazed = SharedMaterial->IsHazed();
    }
}

void MaterialGroup::OnLoaded() {
    for (const auto& renderer : Object().GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->SharedMaterial = material;
    }
}

} // namespace tarnwick::engine
