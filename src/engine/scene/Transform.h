#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <vector>

namespace tarnwick::engine {

/// The placement of a scene object, relative to its parent ("local") and in the world. Under a screen-space canvas the
/// world is the screen, in pixels.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales above, which is exact unless a turn lies between uneven ones.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Forward() const { return Rotation() * FORWARD; }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// What takes a point of this space to the space of `ancestor`, which stands at or above this one: the same as
    /// `ancestor.ToLocal(ToWorld(point))` while no scale between them is 0, at the cost of one product. None when it
    /// does not stand above.
    std::optional<Mat4> MatrixTo(const Transform& ancestor) const;

protected:
    Transform() = default;
    ~Transform() = default;

    void Attach(Transform* newParent, bool keepWorldPlacement);

private:
    Mat4 LocalMatrix() const;
    void Invalidate();

    Transform* above = nullptr;
    std::vector<Transform*> below;
    Vec3 localPosition{0};
    Quat localRotation = NO_ROTATION;
    Vec3 localScale{1};
    mutable Mat4 world{1};
    mutable bool stale = true;
};

} // namespace tarnwick::engine
