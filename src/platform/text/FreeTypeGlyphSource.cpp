/*
 * Measures and renders glyphs with FreeType from a fixed list of fonts. The fonts are read and
 * opened at the first question and then kept; a character is taken from the first font in the list
 * that has it. Metrics are given in ems, independent of any size, and only Render works in pixels.
 * DecodeFont stands apart: it opens the bytes it is given with a library of its own and loads
 * every glyph, to find out whether the font is sound.
 */
#include "platform/text/FreeTypeGlyphSource.h"

#include "core/Errors.h"

#include <fmt/core.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>

namespace tarnwick::platform {

namespace {

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

Library StartFreeType() {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) {
        throw core::Error("FreeType cannot be started");
    }
    return {opened, FT_Done_FreeType};
}

// Expects a length in font units, as unscaled loading gives it: 512 in a face with 2048 units per
// em is 0.25.
float InEms(FT_Face face, FT_Pos length) {
    return static_cast<float>(length) / static_cast<float>(face->units_per_EM);
}

} // namespace

/// The open fonts, with the bytes that FreeType goes on reading.
class FreeTypeGlyphSource::Faces {
public:
    struct Found {
        FT_Face face = nullptr;
        FT_UInt index = 0;
    };

    explicit Faces(const AssetReader& readAsset) {
        for (std::size_t at = 0; at < FONT_FILES.size(); ++at) {
            // Stored before the face is opened, since FreeType reads these bytes in place and does
            // not copy them. A missing asset goes on as no bytes and ends in the same DataError as
            // a broken one.
            files[at] = readAsset(FONT_FILES[at]).value_or("");
            if (FT_New_Memory_Face(library.get(), reinterpret_cast<const FT_Byte*>(files[at].data()),
                                   static_cast<FT_Long>(files[at].size()), 0, &faces[at]) != 0) {
                throw core::DataError(std::string(FONT_FILES[at]) + ": the font is missing or broken");
            }
        }
    }

    FT_Face First() const { return faces.front(); }

    Found Find(char32_t character) const {
        for (FT_Face face : faces) {
            // Index 0 is FreeType's answer for a character that the font lacks, so the search goes
            // on to the next font.
            if (const FT_UInt index = FT_Get_Char_Index(face, character); index != 0) {
                return {face, index};
            }
        }
        return {};
    }

private:
    // Declared before the library on purpose: members are destroyed in reverse order, so the faces
    // are closed while their bytes still exist.
    std::array<std::string, FONT_FILES.size()> files;
    /// Owns the faces.
    Library library = StartFreeType();
    std::array<FT_Face, FONT_FILES.size()> faces{};
};

FreeTypeGlyphSource::FreeTypeGlyphSource(AssetReader assetReader) : readAsset(std::move(assetReader)) {}

FreeTypeGlyphSource::~FreeTypeGlyphSource() = default;

float FreeTypeGlyphSource::BaselineDrop() {
    FT_Face face = Loaded().First();
    // The descender is negative in FreeType, so half the sum is how far the baseline lies below
    // the middle of the line. With 1000 units per em, an ascender of 800 and a descender of -200
    // give 0.3.
    return InEms(face, face->ascender + face->descender) / 2;
}

std::optional<float> FreeTypeGlyphSource::Advance(char32_t character) {
    const auto [face, index] = Loaded().Find(character);
    // FT_LOAD_NO_SCALE leaves the advance in font units, whatever pixel size Render last set on
    // the face.
    if (face == nullptr || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) {
        return std::nullopt;
    }
    return InEms(face, face->glyph->advance.x);
}

float FreeTypeGlyphSource::Kerning(char32_t left, char32_t right) {
    const auto first = Loaded().Find(left);
    const auto second = Loaded().Find(right);
    FT_Vector kerning{};
    // Kerning exists only within one font, so a pair drawn from two fonts gets 0, as does a pair
    // with a missing glyph.
    if (first.face == nullptr || first.face != second.face ||
        FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &kerning) != 0) {
        return 0;
    }
    return InEms(first.face, kerning.x);
}

engine::GlyphBitmap FreeTypeGlyphSource::Render(char32_t character, int pixelsPerEm) {
    const auto [face, index] = Loaded().Find(character);
    // A width of 0 tells FreeType to use the height for both. Embedded bitmaps are refused below,
    // so the coverage comes from the outline at every size.
    if (face == nullptr || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // Belongs to the face and is overwritten by its next glyph, hence the copy.
    const FT_Bitmap& source = face->glyph->bitmap;
    engine::GlyphBitmap bitmap{static_cast<int>(source.width),
                               static_cast<int>(source.rows),
                               face->glyph->bitmap_left,
                               face->glyph->bitmap_top,
                               {}};
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // Rows are `pitch` bytes apart, which may exceed the width: at width 5 and pitch 8, row 2
        // starts at byte 16 and gives 5 bytes. The copy is packed without that padding.
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
    }
    return bitmap;
}

void DecodeFont(std::string_view bytes, std::string_view source) {
    // Closes the face as well when it goes, also when a glyph throws.
    const Library library = StartFreeType();
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library.get(), reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
        throw core::DataError(fmt::format("{}: the font does not open", source));
    }
    for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph) {
        if (const FT_Error error = FT_Load_Glyph(face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE); error != 0) {
            throw core::DataError(fmt::format("{}: glyph {} does not load (FreeType error {})", source, glyph, error));
        }
    }
}

FreeTypeGlyphSource::Faces& FreeTypeGlyphSource::Loaded() {
    // If opening a font throws, `faces` stays empty and the next call tries again.
    if (!faces) {
        faces = std::make_unique<Faces>(readAsset);
    }
    return *faces;
}

} // namespace tarnwick::platform
