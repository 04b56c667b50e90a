#pragma once

#include "engine/scene/Transform.h"

namespace tarnwick::vyk {

/// The degrees, seen from above, between the way that a room or a figure opens (its backward axis) and the way from it
/// to the point. It is 0 for a point straight above or below.
inline float AngleFromFront(const engine::Transform& object, engine::Vec3 point) {
    const auto level = [](engine::Vec3 way) { return engine::NormalizedOrZero(way * engine::Vec3(1, 0, 1)); };
    return engine::AngleBetween(level(point - object.Position()), level(-object.Forward()));
}

} // namespace tarnwick::vyk
