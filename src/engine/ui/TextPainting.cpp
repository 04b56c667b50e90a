/*
 * Turns a laid-out block of symbols into textured quads. PaintText makes one brush for the block's
 * size and walks the symbols in passes, each drawn over the one before: lip, outline, letters,
 * sprites. The brush scales glyph measures from ems to canvas units and hands the painter the
 * threshold and sharpness that place the edge within the distance field.
 */
#include "engine/ui/TextPainting.h"

#include "engine/Engine.h"
#include "engine/text/Font.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Painter.h"

namespace tarnwick::engine {

namespace {

constexpr float SPREAD = DistanceField::SPREAD_IN_EMS;

/// Paints glyphs of one size from their distance fields.
class GlyphBrush {
public:
    GlyphBrush(Painter& target, float textSize)
        : painter(target), size(textSize), pixelsPerEm(std::max(1.0F, target.PixelsPerUnit() * textSize)) {}

    /// `swell` moves the glyph's edge outwards, in ems.
    void Paint(const Symbol& symbol, Vec2 pen, float swell, glm::u8vec4 color) const {
        if (symbol.glyph == nullptr) {
            return;
        }
        const GlyphCell& cell = font.CellOf(*symbol.glyph);
        if (cell.page == nullptr) {
            return;
        }
        // The edge's blur has to end within the field, or the quad would show as a faint box.
        const float blur = std::min(0.5F / pixelsPerEm, SPREAD / 4);
        // The edge stops short of the field's rim by at least the blur, so a very wide outline is
        // capped instead of being cut off square.
        const float edge = std::min(swell + symbol.weight, SPREAD * 0.95F - blur);
        // The field's margin beyond that is empty, and only costs pixels.
        const float trim = SPREAD - std::max(edge, 0.0F) - blur;
        const Vec2 uvTrim = cell.uv.Size() * trim / cell.box.Size();
        const Vec2 origin = pen + Vec2(symbol.weight, -baselineDrop) * size;
        // An edge of 0 gives the threshold 0.5, the middle of the field; an edge moved out by half
        // the spread gives 0.25.
        painter.Quad(cell.page, {origin + (cell.box.min + trim) * size, origin + (cell.box.max - trim) * size},
                     {cell.uv.min + uvTrim, cell.uv.max - uvTrim}, color, {0.5F - edge / (2 * SPREAD), SPREAD / blur});
    }

private:
    Painter& painter;
    Font& font = Engine::Current().System<Font>();
    float baselineDrop = font.BaselineDrop();
    float size;
    float pixelsPerEm;
};

} // namespace

void PaintText(Painter& painter, const TextBlock& block, Vec2 corner, const TextLook& look, const Color& tint) {
    const float size = block.Size();
    const GlyphBrush brush(painter, size);
    const auto faded = [&](const Color& color) { return painter.Shade(color.WithAlpha(color.a * tint.a)); };

    const auto paintOutlines = [&, ink = faded(look.outlineColor)](float drop) {
        for (const auto& [symbol, pen] : block.Symbols()) {
            brush.Paint(*symbol, corner + pen - Vec2(0, drop * size), look.outline, ink);
        }
    };
    // The lip has the outline's colour and swell but sits lower by its share of the text size, so
    // it must come first for the outline and letters to cover its upper part.
    if (look.lip > 0) {
        paintOutlines(look.lip);
    }
    if (look.outline > 0) {
        paintOutlines(0);
    }

    const auto plain = painter.Shade(tint);
    for (const auto& [symbol, pen] : block.Symbols()) {
        // A symbol with its own colour takes only the tint's alpha; the others take the whole
        // tint.
        brush.Paint(*symbol, corner + pen, 0, symbol->color ? faded(*symbol->color) : plain);
    }
    for (const auto& [symbol, pen] : block.Symbols()) {
        if (symbol->sprite != nullptr) {
            // Half the sprite's height goes below the pen, which centres it there.
            const Vec2 low = corner + pen - Vec2(0, Symbol::SPRITE_HEIGHT * size / 2);
            const Rect area{low, low + Vec2(symbol->advance, Symbol::SPRITE_HEIGHT) * size};
            painter.Quad(&symbol->sprite->texture, area, Painter::WHOLE_TEXTURE, faded({}));
        }
    }
}

} // namespace tarnwick::engine
