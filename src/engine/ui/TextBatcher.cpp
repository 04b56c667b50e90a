/*
 * Reorders the batches of a quad list so that distance-field text gathers behind sprites it does
 * not overlap. Regroup goes through them in order, holding text back with its projected span; a
 * sprite that meets a held span first has all held text written out. Emit copies into `regrouped`
 * and joins neighbours of one style, and at the end the two lists are swapped. Held entries point
 * into the source's batches, so `held` has to be empty before that swap.
 */
#include "engine/ui/TextBatcher.h"

#include <algorithm>
#include <limits>
#include <span>

namespace tarnwick::engine {

namespace {

std::span<const QuadVertex> VerticesOf(const QuadList& quads, const QuadList::Batch& batch) {
    return std::span(quads.vertices).subspan(batch.firstVertex, batch.vertexCount);
}

// These two run for every vertex of the UI, and so avoid the vector library, which is slow until it is inlined.
float Apply(const Vec4& row, const Vec3& point) {
    return row.x * point.x + row.y * point.y + row.z * point.z + row.w;
}

void Widen(float& low, float& high, float value) {
    low = value < low ? value : low;
    high = value > high ? value : high;
}

Rect ProjectedSpan(std::span<const QuadVertex> vertices, const Mat4& toScreen) {
    constexpr float FAR = std::numeric_limits<float>::max();
    // GLM stores columns, so the transpose gives rows to multiply by. The third is not needed, as
    // depth is divided by w alone.
    const Mat4 rows = glm::transpose(toScreen);
    const Vec4 across = rows[0];
    const Vec4 upwards = rows[1];
    const Vec4 away = rows[3];
    // Starts inside out, so that the first vertex sets both ends; a batch without vertices stays
    // so and meets nothing.
    Rect span{Vec2(FAR), Vec2(-FAR)};
    for (const QuadVertex& vertex : vertices) {
        const float depth = Apply(away, vertex.position);
        if (depth <= 0) {
            // A point at or behind the eye has no usable projection. The boundless span overlaps
            // any ordinary one, which keeps the drawing order.
            return {Vec2(-FAR), Vec2(FAR)};
        }
        Widen(span.min.x, span.max.x, Apply(across, vertex.position) / depth);
        Widen(span.min.y, span.max.y, Apply(upwards, vertex.position) / depth);
    }
    return span;
}

bool Meet(const Rect& first, const Rect& second) {
    // Strict comparisons: spans from 0 to 10 and from 10 to 20 only touch, and do not meet.
    return first.min.x < second.max.x && second.min.x < first.max.x && first.min.y < second.max.y &&
           second.min.y < first.max.y;
}

} // namespace

void TextBatcher::Regroup(QuadList& quads, const Mat4& toScreen) {
    regrouped.Clear();
    for (const QuadList::Batch& batch : quads.batches) {
        const Rect span = ProjectedSpan(VerticesOf(quads, batch), toScreen);
        if (batch.style.texture != nullptr && batch.style.texture->format == Texture::Format::DISTANCE_FIELD) {
            held.push_back({&batch, span});
            continue;
        }
        if (std::ranges::any_of(held, [&](const HeldText& text) { return Meet(text.span, span); })) {
            // Writes out all held text, not just what overlaps, so that texts keep their order
            // among themselves.
            EmitHeld(quads);
        }
        Emit(quads, batch);
    }
    EmitHeld(quads);
    std::swap(quads, regrouped);
}

void TextBatcher::Emit(const QuadList& source, const QuadList::Batch& batch) {
    const auto vertices = VerticesOf(source, batch);
    if (regrouped.batches.empty() || regrouped.batches.back().style != batch.style) {
        // The new batch starts at the present end of the vertices. Later ones of its style are
        // appended right behind, so 12 and 8 vertices become one run of 20.
        regrouped.batches.push_back({batch.style, regrouped.vertices.size(), 0});
    }
    regrouped.batches.back().vertexCount += vertices.size();
    regrouped.vertices.insert(regrouped.vertices.end(), vertices.begin(), vertices.end());
}

void TextBatcher::EmitHeld(const QuadList& source) {
    for (const HeldText& text : held) {
        Emit(source, *text.batch);
    }
    held.clear();
}

} // namespace tarnwick::engine
