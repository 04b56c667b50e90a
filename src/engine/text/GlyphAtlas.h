#pragma once

#include "engine/render/Texture.h"
#include "engine/text/DistanceField.h"

#include <deque>

namespace tarnwick::engine {

/// Where a glyph's distance field is kept.
struct GlyphCell {
    /// Null for a blank.
    const Texture* page = nullptr;
    /// In ems from the pen.
    Rect box;
    /// From the top left corner of the page.
    Rect uv;
};

/// Packs distance fields in shelves, on as many pages as it takes; a cell never moves.
class GlyphAtlas {
public:
    GlyphCell Add(const DistanceField& field);

private:
    void MakeRoom(glm::ivec2 size);

    std::deque<Texture> pages;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
};

} // namespace tarnwick::engine
