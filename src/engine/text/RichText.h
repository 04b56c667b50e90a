#pragma once

#include "engine/text/TextStyle.h"

namespace tarnwick::engine {

struct Glyph;
struct Sprite;

/// A character or an inline sprite, with what the tags around it say. Lengths are in ems.
struct Symbol {
    static constexpr float SPRITE_HEIGHT = 1.15F;

    char32_t character = 0;
    /// One of these two is set.
    Glyph* glyph = nullptr;
    const Sprite* sprite = nullptr;
    /// Towards the symbol before it, unless it starts a line.
    float kerning = 0;
    float advance = 0;
    float weight = 0;
    std::optional<Color> color;
    /// Its place in RichText::links.
    std::optional<std::size_t> link;
};

/// A text with its tags worked in and its symbols measured. What is not a known tag stands as it is written.
struct RichText {
    static RichText Parse(std::string_view text, const TextLook& look, bool readTags);

    std::vector<Symbol> symbols;
    std::vector<std::string> links;
};

} // namespace tarnwick::engine
