#include "engine/render/DrawList.h"

namespace tarnwick::engine {

bool CameraView::Sees(const Bounds& bounds, const Mat4& world) const {
    const Mat4 toClip = viewProjection * world;
    const Vec4 center = toClip * Vec4(bounds.center, 1);
    // The box is out of view when it lies wholly beyond one of the planes x, y, z = -w or +w.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0F, 1.0F}) {
            float nearest = center.w + side * center[axis];
            for (int edge = 0; edge < 3; ++edge) {
                nearest += std::abs(toClip[edge].w + side * toClip[edge][axis]) * bounds.halfSize[edge];
            }
            if (nearest < 0) {
                return false;
            }
        }
    }
    return true;
}

} // namespace tarnwick::engine
