/*
 * Turns a transform's local position, rotation and scale into its placement in the world, and
 * back. A setter marks this transform and those below it stale, and WorldMatrix rebuilds the
 * cached matrix when next asked. Rotation, WorldScale and ToLocal bypass that cache and recurse up
 * through the parents each time.
 */
#include "engine/scene/Transform.h"

namespace tarnwick::engine {

namespace {

/// Divides part by part, taking `fallback`'s part where the divisor is 0.
Vec3 DivideOr(Vec3 dividend, Vec3 divisor, Vec3 fallback) {
    for (int part = 0; part < 3; ++part) {
        if (divisor[part] != 0) {
            fallback[part] = dividend[part] / divisor[part];
        }
    }
    return fallback;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    // Kept at unit length, because the conjugate serves as the inverse elsewhere.
    localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    return above ? above->Rotation() * localRotation : localRotation;
}

Vec3 Transform::WorldScale() const {
    return above ? above->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(above ? above->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(above ? glm::conjugate(above->Rotation()) * rotation : rotation);
}

const Mat4& Transform::WorldMatrix() const {
    if (stale) {
        // Refreshes the ancestors first, so a fresh transform never stands below a stale one;
        // Invalidate relies on that to stop early.
        world = above ? above->WorldMatrix() * LocalMatrix() : LocalMatrix();
        stale = false;
    }
    return world;
}

Mat4 Transform::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    return {Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
            Vec4(localPosition, 1)};
}

std::optional<Mat4> Transform::MatrixTo(const Transform& ancestor) const {
    Mat4 matrix(1);
    // The ancestor's own matrix is left out, so a transform asked about itself gives the identity.
    for (const Transform* space = this; space != &ancestor; space = space->above) {
        if (space == nullptr) {
            return std::nullopt;
        }
        matrix = space->LocalMatrix() * matrix;
    }
    return matrix;
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = above ? above->ToLocal(worldPoint) : worldPoint;
    // Undoes shift, turn and scale in that order: unrotated at 10 with scale 2, a parent's 14
    // becomes 2.
    return DivideOr(glm::conjugate(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

void Transform::Attach(Transform* newParent, bool keepWorldPlacement) {
    if (keepWorldPlacement && newParent != nullptr) {
        // The world placement is read through the old parent, so this must come before the link
        // changes.
        const Vec3 position = newParent->ToLocal(Position());
        const Quat rotation = glm::conjugate(newParent->Rotation()) * Rotation();
        // A world scale of 6 under a parent's 2 becomes 3; under 0 the old local scale stays.
        localScale = DivideOr(WorldScale(), newParent->WorldScale(), localScale);
        localPosition = position;
        localRotation = glm::normalize(rotation);
    }
    if (above != nullptr) {
        std::erase(above->below, this);
    }
    above = newParent;
    if (above != nullptr) {
        above->below.push_back(this);
    }
    Invalidate();
}

void Transform::Invalidate() {
    // Whatever lies below a stale transform is stale already.
    if (!stale) {
        stale = true;
        for (Transform* child : below) {
            child->Invalidate();
        }
    }
}

} // namespace tarnwick::engine
