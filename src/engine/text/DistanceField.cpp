#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::engine {

namespace {

/// The edge is traced in a bitmap this many times finer than the field. Odd, so that a pixel lies at each texel's
/// centre.
constexpr int FINENESS = 3;
constexpr int MARGIN = DistanceField::SPREAD * FINENESS;
constexpr float HALF_COVERED = 127.5F;

/// Where a pixel lies in a grid of that width that is stored row by row.
std::size_t IndexOf(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

float CoverageAt(const GlyphBitmap& bitmap, glm::ivec2 pixel) {
    const bool within = pixel.x >= 0 && pixel.y >= 0 && pixel.x < bitmap.width && pixel.y < bitmap.height;
    return within ? bitmap.coverage[IndexOf(pixel.x, pixel.y, bitmap.width)] : 0.0F;
}

/// The points at which the edge passes between neighbouring pixels, in texels from the first texel's centre.
std::vector<Vec2> TraceEdge(const GlyphBitmap& bitmap) {
    std::vector<Vec2> points;
    for (int y = -1; y < bitmap.height; ++y) {
        for (int x = -1; x < bitmap.width; ++x) {
            const glm::ivec2 pixel{x, y};
            const float here = CoverageAt(bitmap, pixel);
            for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
                const float next = CoverageAt(bitmap, pixel + step);
                if ((here > HALF_COVERED) != (next > HALF_COVERED)) {
                    const Vec2 crossing = Vec2(pixel) + Vec2(step) * ((HALF_COVERED - here) / (next - here));
                    points.push_back((crossing + (MARGIN + 0.5F)) / static_cast<float>(FINENESS) - 0.5F);
                }
            }
        }
    }
    return points;
}

std::vector<float> SquaredDistances(const std::vector<Vec2>& edge, glm::ivec2 size) {
    constexpr int SPREAD = DistanceField::SPREAD;
    std::vector<float> squares(static_cast<std::size_t>(size.x * size.y), SPREAD * SPREAD);
    for (const Vec2 point : edge) {
        const glm::ivec2 first = glm::max(glm::ivec2(point) - (SPREAD - 1), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(point) + SPREAD, size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            const float down = static_cast<float>(y) - point.y;
            float* row = &squares[IndexOf(0, y, size.x)];
            for (int x = first.x; x <= last.x; ++x) {
                const float across = static_cast<float>(x) - point.x;
                row[x] = std::min(row[x], across * across + down * down);
            }
        }
    }
    return squares;
}

} // namespace

DistanceField DistanceField::Of(IGlyphSource& source, char32_t character) {
    constexpr int PIXELS_PER_EM = TEXELS_PER_EM * FINENESS;
    const GlyphBitmap bitmap = source.Render(character, PIXELS_PER_EM);
    DistanceField field;
    if (bitmap.coverage.empty()) {
        return field;
    }
    field.size = (glm::ivec2(bitmap.width, bitmap.height) + (FINENESS - 1)) / FINENESS + 2 * SPREAD;
    const Vec2 topLeft = Vec2(bitmap.left - MARGIN, bitmap.top + MARGIN) / static_cast<float>(PIXELS_PER_EM);
    const Vec2 extent = Vec2(field.size) / static_cast<float>(TEXELS_PER_EM);
    field.box = {topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)};

    const auto squares = SquaredDistances(TraceEdge(bitmap), field.size);
    field.values.reserve(squares.size());
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            const float coverage = CoverageAt(bitmap, glm::ivec2(x, y) * FINENESS + (FINENESS / 2 - MARGIN));
            float distance = std::copysign(std::sqrt(squares[field.values.size()]), coverage - HALF_COVERED);
            if (coverage > 0 && coverage < 255) {
                // On the edge itself the coverage is the finer measure: the traced points have gaps between them.
                distance = (coverage / 255 - 0.5F) / FINENESS;
            }
            field.values.push_back(static_cast<std::uint8_t>(std::lround(HALF_COVERED * (1 + distance / SPREAD))));
        }
    }
    return field;
}

} // namespace tarnwick::engine
