#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tarnwick::engine {

/// How much of each pixel a glyph covers.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the bitmap's top left corner, with y up.
    int left = 0;
    int top = 0;
    /// Rows from the top down.
    std::vector<std::uint8_t> coverage;
};

/// The game's fonts as one: each character comes from the first font that has it. Lengths are in ems.
class IGlyphSource {
public:
    virtual ~IGlyphSource() = default;

    /// How far the baseline lies below the middle of a line.
    virtual float BaselineDrop() = 0;
    /// Nothing when no font has the character.
    virtual std::optional<float> Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    /// Unhinted; empty for a blank or a missing character.
    virtual GlyphBitmap Render(char32_t character, int pixelsPerEm) = 0;
};

} // namespace tarnwick::engine
