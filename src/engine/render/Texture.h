#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick::engine {

/// A picture for quads: a PNG asset, which the renderer loads and packs into an atlas, or pixels that change.
struct Texture {
    enum class Format { RGBA, DISTANCE_FIELD };

    /// Call after changing `pixels`. The renderer uploads a texture whose revision it has not seen.
    void MarkChanged();

    /// The asset's path; empty when the picture is in `pixels`.
    std::string file;
    glm::ivec2 size{0};
    Format format = Format::RGBA;
    /// Rows from the top down: four bytes a pixel with straight alpha, or one for a distance field.
    std::vector<std::uint8_t> pixels;
    /// Unique in the process, so that a new texture at an old address is told apart.
    std::uint64_t revision = 0;
};

} // namespace tarnwick::engine
