/*
 * Finds what to show for a character and remembers it. GlyphOf looks each character up once,
 * through Find; the costlier distance field is made and put in the atlas only when MakeCell is
 * called for a glyph.
 */
#include "engine/text/Font.h"

#include "engine/Engine.h"
#include "engine/text/Utf8.h"

namespace tarnwick::engine {

namespace {

constexpr std::u32string_view WITHOUT_WIDTH = U"\n\r\u00AD\u200B\u2060\uFEFF";
constexpr std::u32string_view BLANKS = U"\t\u00A0\u2009\u202F\u3000";

} // namespace

Font::Font() : source(Engine::Current().GetDevice().Glyphs()) {}

Glyph& Font::GlyphOf(char32_t character) {
    const auto found = glyphs.find(character);
    // References into an unordered_map survive later insertions, so callers may hold several
    // glyphs at once.
    return found != glyphs.end() ? found->second : glyphs.emplace(character, Find(character)).first->second;
}

std::string Font::MissingIn(std::string_view text) {
    std::string missing;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        std::string encoded;
        AppendCharacter(encoded, character);
        if (GlyphOf(character).missing && missing.find(encoded) == std::string::npos) {
            missing += encoded;
        }
    }
    return missing;
}

Glyph Font::Find(char32_t character) const {
    // Tested before the source is asked, so these take no room even if a font has them.
    if (WITHOUT_WIDTH.find(character) != std::u32string_view::npos) {
        return {U' ', 0, false, {}};
    }
    if (const auto advance = source.Advance(character)) {
        return {character, *advance, false, {}};
    }
    const bool blank = BLANKS.find(character) != std::u32string_view::npos;
    const char32_t standIn = blank ? U' ' : U'?';
    // A blank borrows the space and does not count as missing; anything else becomes a question
    // mark and does.
    return {standIn, source.Advance(standIn).value_or(0), !blank, {}};
}

const GlyphCell& Font::MakeCell(Glyph& glyph) {
    return glyph.cell.emplace(atlas.Add(DistanceField::Of(source, glyph.shown)));
}

} // namespace tarnwick::engine
