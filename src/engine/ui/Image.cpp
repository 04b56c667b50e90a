#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace tarnwick::engine {

namespace {

/// The edges of the three slices along one axis, in the rectangle and, from 0 to 1, in the sprite.
struct Slices {
    /// Leaves out everything beyond `limit`.
    void CutAt(float limit) {
        // Goes from the last edge down, as each cut needs the edge before it uncut. With edges 0,
        // 10, 90, 100 and a limit of 50, the last slice becomes empty and the middle keeps 40 /
        // 80, half of its share.
        for (std::size_t edge = 3; edge > 0 && at[edge] > limit; --edge) {
            const float kept = at[edge - 1] < limit ? (limit - at[edge - 1]) / (at[edge] - at[edge - 1]) : 0;
            share[edge] = glm::mix(share[edge - 1], share[edge], kept);
            at[edge] = limit;
        }
    }

    std::array<float, 4> at;
    std::array<float, 4> share;
};

Slices Slice(const Sprite* sprite, const Rect& area, int axis, float borderScale) {
    const float from = area.min[axis];
    const float to = area.max[axis];
    const float low = sprite != nullptr ? sprite->border[axis] : 0;
    const float high = sprite != nullptr ? sprite->border[axis + 2] : 0;
    if (low + high <= 0) {
        // Without borders the outer slices are empty and the middle one covers everything.
        return {{from, from, to, to}, {0, 0, 1, 1}};
    }
    // Borders that do not fit are squeezed.
    const float scale = std::min(borderScale, (to - from) / (low + high));
    const auto size = static_cast<float>(sprite->texture.size[axis]);
    return {{from, from + low * scale, to - high * scale, to}, {0, low / size, 1 - high / size, 1}};
}

} // namespace

void Image::Fields(core::FieldTable& fields) {
    fields("sprite", sprite)("color", Tint)("keepAspect", keepAspect);
    fields("fillAmount", FillAmount)("borderScale", borderScale);
}

void Image::SetSprite(const Sprite* value) {
    if (sprite != value) {
        sprite = value;
        // Another sprite can change the preferred size.
        GetRect().InvalidateContent();
    }
}

float Image::PreferredWidth(std::optional<float> height) const {
    if (sprite == nullptr) {
        return 0;
    }
    const Vec2 size = sprite->texture.size;
    // A 200x100 sprite at height 50 asks for a width of 100; with no height given it asks for its
    // own.
    return keepAspect && height ? *height * size.x / size.y : size.x;
}

float Image::PreferredHeight(float width) const {
    if (sprite == nullptr) {
        return 0;
    }
    const Vec2 size = sprite->texture.size;
    return keepAspect ? width * size.y / size.x : size.y;
}

void Image::Paint(Painter& painter, const Rect& area) const {
    const Sprite* shown = standIn != nullptr ? standIn : sprite;
    // Without a sprite there is no aspect to keep; otherwise a plain rectangle in the tint is
    // painted.
    if (keepAspect && shown == nullptr) {
        return;
    }
    const Rect filled = keepAspect ? Inscribed(area, shown->texture.size, GetRect().Pivot()) : area;
    Slices across = Slice(shown, filled, 0, borderScale);
    const Slices upwards = Slice(shown, filled, 1, borderScale);
    if (FillAmount < 1) {
        // Cut after slicing, so the fill hides part of the picture instead of squeezing its
        // borders.
        across.CutAt(glm::mix(filled.min.x, filled.max.x, FillAmount));
    }
    const auto color = painter.Shade(Tint);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect slice{{across.at[column], upwards.at[row]}, {across.at[column + 1], upwards.at[row + 1]}};
            // Rows count upwards and v the other way, so the lowest row takes the v values that
            // end at 1.
            const Rect uv{{across.share[column], 1 - upwards.share[row + 1]},
                          {across.share[column + 1], 1 - upwards.share[row]}};
            if (slice.max.x > slice.min.x && slice.max.y > slice.min.y) {
                painter.Quad(shown != nullptr ? &shown->texture : nullptr, slice, uv, color);
            }
        }
    }
}

} // namespace tarnwick::engine
