/*
 * Turns an engine texture into a region of a GPU texture, loading or uploading it when needed.
 * Textures with a file are sprites, read once and packed into the atlas; those without are
 * changing ones, each with its own GPU texture that follows the revision of its pixels. Both are
 * found by the address of the engine's texture. EndFrame ages the changing ones, and Find makes
 * them young again.
 */
#include "platform/gl/TextureStore.h"

#include "engine/device/Device.h"
#include "platform/RequireAsset.h"

#include <cstring>

namespace tarnwick::platform {

namespace {

using Format = engine::Texture::Format;

constexpr float LEAST_SHRINKING_FOR_HALF = 1.7F;
constexpr int MOST_IDLE_FRAMES = 300;

void UploadPixels(const engine::Texture& texture) {
    const auto upload = [&](GLenum format, const void* pixels) {
        // Rows are packed without gaps. By default OpenGL expects each to start at a multiple of 4
        // bytes, and would read a one-byte row of width 5 as 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.size.x, texture.size.y, format, GL_UNSIGNED_BYTE, pixels);
    };
    if (texture.format == Format::DISTANCE_FIELD) {
        upload(GL_RED, texture.pixels.data());
        return;
    }
    Picture picture(texture.size);
    std::memcpy(picture.pixels.data(), texture.pixels.data(), picture.pixels.size() * 4);
    picture.Premultiply();
    upload(GL_RGBA, picture.pixels.data());
}

bool HasAllPixels(const engine::Texture& texture) {
    const std::size_t bytesPerPixel = texture.format == Format::RGBA ? 4 : 1;
    // The sizes are known to be positive before they are multiplied as unsigned numbers. Surplus
    // bytes are accepted.
    return texture.size.x > 0 && texture.size.y > 0 &&
           texture.pixels.size() >= bytesPerPixel * texture.size.x * texture.size.y;
}

} // namespace

TextureRegion TextureStore::Find(const engine::Texture& texture, float texelsPerPixel) {
    return texture.file.empty() ? FindChanging(texture)
                                : FindSprite(texture, texelsPerPixel >= LEAST_SHRINKING_FOR_HALF);
}

TextureRegion TextureStore::FindSprite(const engine::Texture& texture, bool halfWillDo) {
    const auto [entry, isNew] = sprites.try_emplace(&texture);
    Sprite& sprite = entry->second;
    // A halved sprite is loaded again when the full size is first needed. The full one then stays,
    // however small it is drawn later.
    if (isNew || (sprite.halved && !halfWillDo)) {
        // Clearing the entry before loading makes a failure final: if the load throws, an empty
        // region that is not halved remains, and later calls return it without another try.
        sprite = {};
        Picture picture = Picture::FromPng(RequireAsset(device, texture.file), texture.file);
        picture.Premultiply();
        sprite = {atlas.Add(halfWillDo ? picture.Halved() : picture), halfWillDo};
        // A width of 5 is halved to 3 texels, and 3 * 5/6 leaves the 2.5 that belong to the
        // sprite. Even sizes are multiplied by 1.
        if (halfWillDo) {
            // Halving an odd size gains half a texel that is no part of the sprite.
            sprite.region.extent *= glm::vec2(picture.size) / glm::vec2((picture.size + 1) / 2 * 2);
        }
    }
    return sprite.region;
}

TextureRegion TextureStore::FindChanging(const engine::Texture& texture) {
    if (!HasAllPixels(texture)) {
        return {};
    }
    Changing& kept = changing[&texture];
    kept.idleFrames = 0;
    const bool fits = kept.size == texture.size && kept.format == texture.format;
    if (!fits) {
        const GLenum format = texture.format == Format::RGBA ? GL_RGBA8 : GL_R8;
        kept = {MakeTexture(format, texture.size.x, texture.size.y, 1), texture.size, texture.format};
    }
    // A new GPU texture has no pixels yet, so it is filled even if the revision happens to equal
    // the initial 0.
    if (!fits || kept.revision != texture.revision) {
        glBindTexture(GL_TEXTURE_2D, kept.texture);
        UploadPixels(texture);
        kept.revision = texture.revision;
    }
    return {kept.texture};
}

void TextureStore::EndFrame() {
    for (auto& [texture, kept] : changing) {
        ++kept.idleFrames;
    }
    // Drawn in this frame, a texture stands at 1 here; without another Find it goes at the 301st
    // call.
    std::erase_if(changing, [](const auto& entry) { return entry.second.idleFrames > MOST_IDLE_FRAMES; });
}

void TextureStore::Forget() {
    // The regions name textures that the atlas owns, so both are emptied together.
    sprites.clear();
    changing.clear();
    atlas = {};
}

} // namespace tarnwick::platform
