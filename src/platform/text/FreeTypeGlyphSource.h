#pragma once

#include "engine/device/IGlyphSource.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace tarnwick::platform {

/// The fonts under `assets/fonts/`, through FreeType. A missing or broken font throws a DataError on first use.
class FreeTypeGlyphSource final : public engine::IGlyphSource {
public:
    /// Gives the bytes of an asset, as Device::ReadAsset does.
    using AssetReader = std::function<std::optional<std::string>(const std::string& path)>;

    /// In the order of fallback.
    static constexpr std::array FONT_FILES{"fonts/latin.ttf", "fonts/cyrillic.ttf", "fonts/japanese.ttf",
                                           "fonts/korean.ttf"};

    explicit FreeTypeGlyphSource(AssetReader assetReader);
    ~FreeTypeGlyphSource() override;

    float BaselineDrop() override;
    std::optional<float> Advance(char32_t character) override;
    float Kerning(char32_t left, char32_t right) override;
    engine::GlyphBitmap Render(char32_t character, int pixelsPerEm) override;

private:
    class Faces;

    Faces& Loaded();

    AssetReader readAsset;
    std::unique_ptr<Faces> faces;
};

/// Opens a font as the game does, and loads the outline of each of its glyphs. Throws a DataError that names `source`.
void DecodeFont(std::string_view bytes, std::string_view source);

} // namespace tarnwick::platform
