#pragma once

#include "engine/text/GlyphAtlas.h"

#include <unordered_map>

namespace tarnwick::engine {

/// What stands for a character.
struct Glyph {
    /// Another than the one asked for, when no font has that.
    char32_t shown = 0;
    /// In ems.
    float advance = 0;
    bool missing = false;
    /// Made when it is first drawn, so that a device that shows nothing never pays for it.
    std::optional<GlyphCell> cell;
};

/// The glyphs in use, kept for the run; a system of the engine.
class Font {
public:
    Font();

    Glyph& GlyphOf(char32_t character);
    const GlyphCell& CellOf(Glyph& glyph) { return glyph.cell ? *glyph.cell : MakeCell(glyph); }
    float Kerning(const Glyph& left, const Glyph& right) const { return source.Kerning(left.shown, right.shown); }
    float BaselineDrop() const { return source.BaselineDrop(); }

    /// The characters of the text that no font has, each once. Both are UTF-8.
    std::string MissingIn(std::string_view text);

private:
    Glyph Find(char32_t character) const;
    const GlyphCell& MakeCell(Glyph& glyph);

    IGlyphSource& source;
    std::unordered_map<char32_t, Glyph> glyphs;
    GlyphAtlas atlas;
};

} // namespace tarnwick::engine
