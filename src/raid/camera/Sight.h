#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnwick::vyk {

/// The box round the meshes on and below `meshes`, in the space of `space`; empty when there are none.
std::optional<engine::Bounds> MeshBounds(engine::SceneObject& meshes, const engine::SceneObject& space,
                                         bool includeInactive = false);

/// What a box in the object's space covers of a plane at that depth before the eye, in world units, and how far its
/// nearest corner is.
struct Sight {
    engine::Rect area;
    float nearest = 0;
};
Sight SightOf(const engine::Transform& eye, const engine::Transform& object, const engine::Bounds& bounds, float depth);

} // namespace tarnwick::vyk
