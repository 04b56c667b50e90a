#include "raid/camera/Sight.h"

namespace tarnwick::vyk {

// Corners nearer than a unit are taken as a unit away, so that one behind the eye does not turn the area inside out.
Sight SightOf(const engine::Transform& eye, const engine::Transform& object, const engine::Bounds& bounds,
              float depth) {
    Sight sight{{engine::Vec2(std::numeric_limits<float>::max()), engine::Vec2(-std::numeric_limits<float>::max())},
                std::numeric_limits<float>::max()};
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 sign((corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1, (corner & 4) != 0 ? 1 : -1);
        const engine::Vec3 seen = eye.ToLocal(object.ToWorld(bounds.center + sign * bounds.halfSize));
        const engine::Vec2 point = engine::Vec2(seen) * (depth / std::max(seen.z, 1.0F));
        sight.area = {glm::min(sight.area.min, point), glm::max(sight.area.max, point)};
        sight.nearest = std::min(sight.nearest, seen.z);
    }
    return sight;
}

} // namespace tarnwick::vyk
