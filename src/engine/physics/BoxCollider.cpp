/*
 * Answers ray and overlap questions about one box and tracks which colliders it touches. Rays are
 * tested against the turned box itself, but contacts use the upright box around it, so a turned
 * collider can touch something that its own faces do not reach. Enabled colliders stand in a
 * shared roster.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/Engine.h"
#include "engine/scene/Roster.h"

#include <limits>

namespace tarnwick::engine {

void BoxCollider::Fields(core::FieldTable& fields) {
    fields("center", Center)("size", Size)("layer", Layer)("isTrigger", IsTrigger);
}

bool BoxCollider::IsIn(const LayerMask& mask) const {
    return mask.empty() || std::ranges::find(mask, Layer) != mask.end();
}

// Taking the axes without their signs adds up their furthest reach: a cube of size 2, turned 45
// degrees about y, gets a half size of 1.414 in x and z.
Bounds BoxCollider::WorldBounds() const {
    const Mat4& world = Object().WorldMatrix();
    const glm::mat3 reach(glm::abs(Vec3(world[0])), glm::abs(Vec3(world[1])), glm::abs(Vec3(world[2])));
    return {Object().ToWorld(Center), reach * (Size * 0.5F)};
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Mat4& world = Object().WorldMatrix();
    if (glm::determinant(glm::mat3(world)) == 0) {
        return std::nullopt;
    }
    const Mat4 toLocal = glm::inverse(world);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - Center;
    // Left unnormalized, so that distances stay those of the world ray: at scale 2 the local
    // direction has length 0.5, and a face 2 local units away gives 4.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);

    float leave = std::numeric_limits<float>::max();
    float enter = -leave;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = Size[axis] / 2;
        if (direction[axis] != 0) {
            const float first = (-half - origin[axis]) / direction[axis];
            const float second = (half - origin[axis]) / direction[axis];
            enter = std::max(enter, std::min(first, second));
            leave = std::min(leave, std::max(first, second));
        } else if (std::abs(origin[axis]) > half) {
            return std::nullopt;
        }
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void BoxCollider::UpdateContacts(const std::vector<Handle<BoxCollider>>& others) {
    const auto before = std::exchange(contacts, {});
    const Bounds bounds = WorldBounds();
    for (const auto& other : others) {
        // Tested for each collider anew, because a listener called below may disable this one or
        // destroy another.
        if (!IsRunning() || !other || other.Get() == this || !(IsTrigger || other->IsTrigger) ||
            !Overlap(bounds, other->WorldBounds())) {
            continue;
        }
        contacts.push_back(other);
        if (std::ranges::find(before, other) == before.end()) {
            GetEngine().Invoke(Name(), [&] { TriggerEntered(*other); });
        }
    }
}

void BoxCollider::OnEnable() {
    GetEngine().System<Roster<BoxCollider>>().Join(this);
}

void BoxCollider::OnDisable() {
    // Forgotten contacts are raised again if they still touch once the collider is enabled.
    contacts.clear();
    GetEngine().System<Roster<BoxCollider>>().Leave(this);
}

// Boxes that merely share a face do not overlap: centres 2 apart with half sizes of 1 give false.
bool Overlap(const Bounds& first, const Bounds& second) {
    return glm::all(glm::lessThan(glm::abs(first.center - second.center), first.halfSize + second.halfSize));
}

} // namespace tarnwick::engine
