#pragma once

#include "engine/physics/BoxCollider.h"

#include <span>

namespace tarnwick::engine {

struct RaycastHit {
    /// The object of the body that the collider belongs to, or else the collider's own.
    Handle<SceneObject> object;
    float distance = 0;
    Vec3 point{0};
};

/// Writes the nearest hits, triggers included, into `hits`, nearest first, and returns their count.
int Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, const LayerMask& mask);

/// Finds the trigger contacts that began in this fixed step.
void StepPhysics();

} // namespace tarnwick::engine
