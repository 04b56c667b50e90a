/*
 * Collects quads in one vertex array and cuts it into batches, each a run of neighbouring quads
 * with the same style.
 */
#include "engine/render/QuadList.h"

namespace tarnwick::engine {

void QuadList::Add(const QuadStyle& style, const std::array<QuadVertex, 4>& corners) {
    // Only the last batch is compared: styles A, B, A make three batches, because joining the two
    // runs of A would change the drawing order.
    if (batches.empty() || batches.back().style != style) {
        batches.push_back({style, vertices.size(), 0});
    }
    batches.back().vertexCount += corners.size();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void QuadList::Add(const QuadStyle& style, Vec3 center, Vec3 right, Vec3 up, const Color& color) {
    const auto bytes = color.Bytes();
    Add(style, {{{center - right - up, {0, 1}, bytes},
                 {center - right + up, {0, 0}, bytes},
                 {center + right + up, {1, 0}, bytes},
                 {center + right - up, {1, 1}, bytes}}});
}

void QuadList::Clear() {
    vertices.clear();
    batches.clear();
}

} // namespace tarnwick::engine
