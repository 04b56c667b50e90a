#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <optional>

namespace tarnwick::engine {

struct QuadVertex {
    Vec3 position{0};
    /// From the texture's top left corner, 0 to 1.
    Vec2 uv{0};
    /// sRGB with straight alpha.
    glm::u8vec4 color{255};
    /// For a distance field: coverage = clamp((distance - x) * y + 0.5, 0, 1).
    Vec2 edge{0};
};

/// How a run of quads is drawn.
struct QuadStyle {
    bool operator==(const QuadStyle&) const = default;

    /// Null draws plain colour.
    const Texture* texture = nullptr;
    bool additive = false;
    /// In screen pixels.
    std::optional<Rect> clip;
};

/// Blended, two-sided quads in drawing order.
struct QuadList {
    struct Batch {
        QuadStyle style;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    /// The corners run bottom left, top left, top right, bottom right.
    void Add(const QuadStyle& style, const std::array<QuadVertex, 4>& corners);

    /// Adds the whole texture, reaching from `center` by `right` and `up` to each side.
    void Add(const QuadStyle& style, Vec3 center, Vec3 right, Vec3 up, const Color& color);

    void Clear();

    std::vector<QuadVertex> vertices;
    std::vector<Batch> batches;
};

} // namespace tarnwick::engine
