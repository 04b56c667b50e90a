#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace tarnwick::platform {

/// RGBA pixels in rows from the top down.
struct Picture {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    explicit Picture(glm::ivec2 pictureSize);

    /// Throws a DataError that names `source`.
    static Picture FromPng(std::string_view bytes, std::string_view source);
    /// Makes the file's folder if need be, and throws when it cannot write.
    void SavePng(const std::filesystem::path& file);

    glm::u8vec4& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    /// Beyond the edge, the nearest pixel.
    glm::u8vec4 Clamped(int x, int y) const;

    /// Multiplies colour by alpha, so that filtering does not mix in the colour of what is transparent.
    void Premultiply();
    void FlipRows();
    /// Half as wide and as high, rounded up.
    Picture Halved() const;
    /// A picture of `paddedSize` with this one at `offset`, its edge pixels repeated all round.
    Picture Padded(int offset, glm::ivec2 paddedSize) const;

    /// Shares the pixels.
    Surface AsSurface();

    glm::ivec2 size;
    std::vector<glm::u8vec4> pixels;
};

} // namespace tarnwick::platform
