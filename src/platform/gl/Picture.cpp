#include "platform/gl/Picture.h"

#include "core/Errors.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>

namespace tarnwick::platform {

Picture::Picture(glm::ivec2 pictureSize) : size(pictureSize), pixels(static_cast<std::size_t>(size.x) * size.y) {}

Picture Picture::FromPng(std::string_view bytes, std::string_view source) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(IMG_LoadTyped_RW(stream, 1, "PNG"), SDL_FreeSurface);
    if (!decoded) {
        throw core::DataError(fmt::format("{}: not a PNG file ({})", source, SDL_GetError()));
    }
    Picture picture({decoded->w, decoded->h});
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, picture.AsSurface().get(), nullptr);
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) {
    std::error_code reportedBySaving;
    std::filesystem::create_directories(file.parent_path(), reportedBySaving);
    if (IMG_SavePNG(AsSurface().get(), file.c_str()) != 0) {
        throw core::Error(fmt::format("Cannot write {} ({})", file.string(), SDL_GetError()));
    }
}

glm::u8vec4 Picture::Clamped(int x, int y) const {
    return pixels[static_cast<std::size_t>(std::clamp(y, 0, size.y - 1)) * size.x + std::clamp(x, 0, size.x - 1)];
}

void Picture::Premultiply() {
    for (auto& pixel : pixels) {
        if (pixel.a != 255) {
            pixel = {(glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a};
        }
    }
}

void Picture::FlipRows() {
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + size.x, &At(0, size.y - 1 - y));
    }
}

Picture Picture::Halved() const {
    Picture half((size + 1) / 2);
    const auto wide = [this](int x, int y) { return glm::ivec4(Clamped(x, y)); };
    for (int y = 0; y < size.y; y += 2) {
        for (int x = 0; x < size.x; x += 2) {
            half.At(x / 2, y / 2) = (wide(x, y) + wide(x + 1, y) + wide(x, y + 1) + wide(x + 1, y + 1) + 2) / 4;
        }
    }
    return half;
}

Picture Picture::Padded(int offset, glm::ivec2 paddedSize) const {
    Picture padded(paddedSize);
    for (int y = 0; y < paddedSize.y; ++y) {
        for (int x = 0; x < paddedSize.x; ++x) {
            padded.At(x, y) = Clamped(x - offset, y - offset);
        }
    }
    return padded;
}

Picture::Surface Picture::AsSurface() {
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace tarnwick::platform
