#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnwick::vyk {

/// What a box in the object's space covers of a plane at that depth before the eye, in world units, and how far its
/// nearest corner is.
struct Sight {
    engine::Rect area;
    float nearest = 0;
};
Sight SightOf(const engine::Transform& eye, const engine::Transform& object, const engine::Bounds& bounds, float depth);

} // namespace tarnwick::vyk
