/*
 * Gives each picture a padded cell in a texture and returns where the picture itself lies, in
 * texture coordinates from 0 to 1. Small cells share pages, side by side on shelves; a large one
 * gets a page of its own. Space is only ever handed out, never taken back, until the whole atlas
 * goes.
 */
#include "platform/gl/SpriteAtlas.h"

namespace tarnwick::platform {

namespace {

constexpr int PAGE_SIZE = 1024;
constexpr int LEVELS = 3;
/// One texel of the smallest level. Cells are aligned to it and padded by it, so no level blends two sprites.
constexpr int GRAIN = 1 << (LEVELS - 1);

void UploadLevels(GLuint page, glm::ivec2 corner, Picture cell) {
    glBindTexture(GL_TEXTURE_2D, page);
    for (int level = 0; level < LEVELS; ++level) {
        if (level > 0) {
            cell = cell.Halved();
        }
        // The corner is a multiple of GRAIN, so these shifts lose nothing: 20 becomes 10, then 5.
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, cell.size.x, cell.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, cell.pixels.data());
    }
}

} // namespace

TextureRegion SpriteAtlas::Add(const Picture& picture) {
    // Rounds up to whole grains and adds one grain on each side: a 10x5 picture gets a cell of
    // 20x16.
    const glm::ivec2 cell = (picture.size + GRAIN - 1) / GRAIN * GRAIN + 2 * GRAIN;
    GLuint page = 0;
    glm::ivec2 corner{0};
    glm::vec2 pageSize{PAGE_SIZE};
    if (cell.x > PAGE_SIZE / 2 || cell.y > PAGE_SIZE / 4) {
        page = AddPage(cell);
        pageSize = cell;
    } else {
        Shelf& shelf = ShelfWithRoomFor(cell);
        page = shelf.page;
        corner = shelf.freeCorner;
        shelf.freeCorner.x += cell.x;
    }
    UploadLevels(page, corner, picture.Padded(GRAIN, cell));
    // The region leaves out the padding: a picture 10 wide in a cell at x 20 of a shared page
    // starts at 24/1024 and spans 10/1024.
    return {page, glm::vec2(corner + GRAIN) / pageSize, glm::vec2(picture.size) / pageSize};
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfWithRoomFor(glm::ivec2 cell) {
    for (Shelf& shelf : shelves) {
        // A cell must fill at least two thirds of the shelf's height, so that low ones do not
        // waste a high shelf: one of height 60 takes cells from 40 to 60.
        if (cell.y <= shelf.height && cell.y * 3 >= shelf.height * 2 && shelf.freeCorner.x + cell.x <= PAGE_SIZE) {
            return shelf;
        }
    }
    // New shelves go below the last one. With no shelf yet, the page counts as full, which leads
    // to AddPage and keeps back() off an empty vector.
    const int top = shelves.empty() ? PAGE_SIZE : shelves.back().freeCorner.y + shelves.back().height;
    if (top + cell.y <= PAGE_SIZE) {
        return shelves.emplace_back(Shelf{shelves.back().page, {0, top}, cell.y});
    }
    return shelves.emplace_back(Shelf{AddPage(glm::ivec2(PAGE_SIZE)), {0, 0}, cell.y});
}

GLuint SpriteAtlas::AddPage(glm::ivec2 size) {
    return pages.emplace_back(MakeTexture(GL_RGBA8, size.x, size.y, LEVELS));
}

} // namespace tarnwick::platform
