/*
 * Queues visible meshes for drawing, measures the box round a whole model, and hands materials
 * down a hierarchy. Renderers only point to their mesh and material, which must outlive them and
 * the queued draws.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick::engine {

void MeshRenderer::Draw(CameraView& view) {
    const Mat4& world = Object().WorldMatrix();
    // A matrix with no determinant has flattened the mesh and cannot be inverted, so such a mesh
    // is left out.
    if (SharedMesh == nullptr || !view.Sees(SharedMesh->bounds, world) || glm::determinant(glm::mat3(world)) == 0) {
        return;
    }
    MeshDraw& draw = view.meshes.emplace_back(MeshDraw{SharedMesh, world});
    if (SharedMaterial != nullptr) {
        draw.tint = SharedMaterial->LinearTint;
        draw.hazed = SharedMaterial->IsHazed();
    }
}

std::optional<Bounds> MeshBounds(SceneObject& root, const Transform& space, bool includeInactive) {
    Vec3 least(std::numeric_limits<float>::max());
    Vec3 most = -least;
    for (const auto& renderer : root.GetComponentsInChildren<MeshRenderer>(includeInactive)) {
        const auto toSpace = renderer->Object().MatrixTo(space);
        for (const Vec3 corner : renderer->SharedMesh->positions) {
            // Through the world only when `space` is not above: the product is the same, and far cheaper.
            const Vec3 point =
                toSpace ? Vec3(*toSpace * Vec4(corner, 1)) : space.ToLocal(renderer->Object().ToWorld(corner));
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
    }
    // With no vertex the limits keep their reversed starting values, so least is still above most.
    if (least.x > most.x) {
        return std::nullopt;
    }
    return Bounds{(least + most) * 0.5F, (most - least) * 0.5F};
}

void MaterialGroup::OnLoaded() {
    // Inactive renderers are included, so that they have their material when shown later. Earlier
    // materials are overwritten, so the group loaded last wins.
    for (const auto& renderer : Object().GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->SharedMaterial = material;
    }
}

} // namespace tarnwick::engine
