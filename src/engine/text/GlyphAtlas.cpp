/*
 * Copies distance fields into shared square pages, filling each shelf from left to right and
 * stacking the shelves from the top down. MakeRoom settles the page and the cursor first, then Add
 * copies the rows there and moves the cursor along.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace tarnwick::engine {

namespace {

constexpr int PAGE_SIZE = 1024;

} // namespace

GlyphCell GlyphAtlas::Add(const DistanceField& field) {
    if (field.values.empty()) {
        return {};
    }
    MakeRoom(field.size);
    Texture& page = pages.back();
    for (std::ptrdiff_t row = 0; row < field.size.y; ++row) {
        std::copy_n(field.values.begin() + row * field.size.x, field.size.x,
                    page.pixels.begin() + (cursor.y + row) * PAGE_SIZE + cursor.x);
    }
    page.MarkChanged();
    const Rect uv{Vec2(cursor) / Vec2(page.size), Vec2(cursor + field.size) / Vec2(page.size)};
    cursor.x += field.size.x;
    shelfHeight = std::max(shelfHeight, field.size.y);
    return {&page, field.box, uv};
}

void GlyphAtlas::MakeRoom(glm::ivec2 size) {
    // With the cursor at 1000, a field 40 wide would reach 1040, so it starts a new shelf.
    if (cursor.x + size.x > PAGE_SIZE) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (pages.empty() || cursor.y + size.y > PAGE_SIZE) {
        // A deque keeps its elements in place as it grows, so page pointers in earlier cells stay
        // valid.
        Texture& page = pages.emplace_back();
        page.format = Texture::Format::DISTANCE_FIELD;
        page.size = glm::ivec2(PAGE_SIZE);
        page.pixels.resize(std::size_t{PAGE_SIZE} * PAGE_SIZE);
        cursor = {0, 0};
        shelfHeight = 0;
    }
}

} // namespace tarnwick::engine
