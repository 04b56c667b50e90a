#pragma once

#include "engine/device/IGlyphSource.h"
#include "engine/math/Math.h"

namespace tarnwick::engine {

/// A glyph as the distance to its edge, from which it is drawn crisp at any size and with any outline.
struct DistanceField {
    static constexpr int TEXELS_PER_EM = 48;
    /// The distance, in texels, at which the values end: 0 that far outside, 128 on the edge, 255 that far inside.
    static constexpr int SPREAD = 10;
    static constexpr float SPREAD_IN_EMS = static_cast<float>(SPREAD) / TEXELS_PER_EM;

    /// Of no size for a blank.
    static DistanceField Of(IGlyphSource& source, char32_t character);

    glm::ivec2 size{0};
    /// What the texels cover, in ems from the pen.
    Rect box;
    /// Rows from the top down.
    std::vector<std::uint8_t> values;
};

} // namespace tarnwick::engine
