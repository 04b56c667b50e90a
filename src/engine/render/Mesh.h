#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace tarnwick::engine {

/// Opaque, flat-shaded triangles. The front of triangle abc is where cross(b - a, c - a) points; from there its
/// corners run clockwise.
struct Mesh {
    std::vector<Vec3> positions;
    /// Linear RGB; alpha is one minus self-light.
    std::vector<Vec4> colors;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

} // namespace tarnwick::engine
