/*
 * Holds pixels in memory and converts them between PNG files, SDL surfaces and the forms that
 * textures need. Loading and saving both go through AsSurface, which lends the pixels to SDL
 * without a copy. Halved and Padded return new pictures and read past the edge through Clamped,
 * while Premultiply and FlipRows work in place. Halved averages colours as they are, so a picture
 * with transparency should be premultiplied first.
 */
#include "platform/gl/Picture.h"

#include "core/DraftWriter.h"
#include "core/Errors.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>

namespace tarnwick::platform {

namespace {

/// A stream that only appends what is written to `bytes`, which must outlive it; closing it frees it.
SDL_RWops* Appending(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    // A negative size or position tells SDL that the stream has none to give.
    stream->size = [](SDL_RWops* /*stream*/) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops* /*stream*/, Sint64 /*offset*/, int /*whence*/) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops* /*stream*/, void* /*into*/, size_t /*size*/, size_t /*count*/) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* from, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(from), size * count);
        // SDL counts objects here, not bytes; a smaller number would mean a failed write.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

// The pixels start out as zeros, which is transparent black. `size` is declared first, so it is
// ready when the pixels are counted.
Picture::Picture(glm::ivec2 pictureSize) : size(pictureSize), pixels(static_cast<std::size_t>(size.x) * size.y) {}

Picture Picture::FromPng(std::string_view bytes, std::string_view source) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands over the stream, which is closed whether or not decoding succeeds.
    const Surface decoded(IMG_LoadTyped_RW(stream, 1, "PNG"), SDL_FreeSurface);
    if (!decoded) {
        throw core::DataError(fmt::format("{}: not a PNG file ({})", source, SDL_GetError()));
    }
    Picture picture({decoded->w, decoded->h});
    // Without blending the blit copies alpha as it is and only converts the format. Blending would
    // mix the image into the transparent black below it.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, picture.AsSurface().get(), nullptr);
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) {
    std::error_code reportedBySaving;
    // A failure is not reported here, because writing the file then fails and says so.
    std::filesystem::create_directories(file.parent_path(), reportedBySaving);
    std::string bytes;
    // Encoded in memory first, so a failed encoding leaves the file untouched.
    if (IMG_SavePNG_RW(AsSurface().get(), Appending(bytes), 1) != 0) {
        throw core::Error(fmt::format("Cannot write {} ({})", file.string(), SDL_GetError()));
    }
    // Through a draft, as every file that the game writes: a link in the file's place is replaced, never followed.
    core::DraftWriter(S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH).Replace(file, bytes);
}

glm::u8vec4 Picture::Clamped(int x, int y) const {
    // In a picture of 4 by 4, (-1, 5) reads pixel (0, 3). There must be at least one pixel.
    return pixels[static_cast<std::size_t>(std::clamp(y, 0, size.y - 1)) * size.x + std::clamp(x, 0, size.x - 1)];
}

void Picture::Premultiply() {
    for (auto& pixel : pixels) {
        if (pixel.a != 255) {
            // Adding 127 rounds to the nearest: 201 at an alpha of 128 becomes 101, where plain
            // division gives 100. The products need more room than a byte.
            pixel = {(glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a};
        }
    }
}

void Picture::FlipRows() {
    // In a picture of 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + size.x, &At(0, size.y - 1 - y));
    }
}

Picture Picture::Halved() const {
    Picture half((size + 1) / 2);
    const auto wide = [this](int x, int y) { return glm::ivec4(Clamped(x, y)); };
    for (int y = 0; y < size.y; y += 2) {
        for (int x = 0; x < size.x; x += 2) {
            // A width of 5 gives 3 columns, the last of which averages column 4 with itself. The 2
            // rounds: a sum of 10 gives 3.
            half.At(x / 2, y / 2) = (wide(x, y) + wide(x + 1, y) + wide(x, y + 1) + wide(x + 1, y + 1) + 2) / 4;
        }
    }
    return half;
}

Picture Picture::Padded(int offset, glm::ivec2 paddedSize) const {
    Picture padded(paddedSize);
    for (int y = 0; y < paddedSize.y; ++y) {
        for (int x = 0; x < paddedSize.x; ++x) {
            // With an offset of 2, both (0, 0) and (2, 2) take the source's first pixel.
            padded.At(x, y) = Clamped(x - offset, y - offset);
        }
    }
    return padded;
}

Picture::Surface Picture::AsSurface() {
    // The surface only borrows the pixels, so it must not outlive the picture or a resize of its
    // vector. Freeing it leaves them alone.
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace tarnwick::platform
