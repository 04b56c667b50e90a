/*
 * Casts rays against the roster of enabled colliders and, on each step, lets those with listeners
 * look for new trigger contacts. Colliders without a listener are skipped, so their contacts are
 * not tracked.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Roster.h"

namespace tarnwick::engine {

namespace {

const std::vector<BoxCollider*>& Colliders() {
    return Engine::Current().System<Roster<BoxCollider>>().Members();
}

} // namespace

int Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, const LayerMask& mask) {
    std::size_t count = 0;
    for (const BoxCollider* collider : Colliders()) {
        const auto distance = collider->IsIn(mask) ? collider->Intersect(ray) : std::nullopt;
        if (!distance || *distance > maxDistance) {
            continue;
        }
        // Keeps the span sorted as it fills. With room for two and hits at 3 and 7, a hit at 5
        // pushes out the 7, while one at 9 lands at the end and is skipped. Equal distances keep
        // roster order.
        const auto place = std::ranges::upper_bound(hits.first(count), *distance, {}, &RaycastHit::distance);
        if (place == hits.end()) {
            continue;
        }
        count = std::min(count + 1, hits.size());
        std::shift_right(place, hits.first(count).end(), 1);
        const auto body = collider->Object().GetComponentInParents<RigidBody>();
        *place = {body ? &body->Object() : &collider->Object(), *distance, ray.At(*distance)};
    }
    return static_cast<int>(count);
}

void StepPhysics() {
    const auto listens = [](const BoxCollider* collider) { return collider->TriggerEntered.HasListeners(); };
    if (std::ranges::none_of(Colliders(), listens)) {
        return;
    }
    // A copy, because listeners may change the roster during the loop; the handles then show which
    // colliders are gone.
    const std::vector<Handle<BoxCollider>> colliders(Colliders().begin(), Colliders().end());
    for (const auto& collider : colliders) {
        if (collider && listens(collider.Get())) {
            collider->UpdateContacts(colliders);
        }
    }
}

} // namespace tarnwick::engine
