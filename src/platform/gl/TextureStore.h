#pragma once

#include "engine/render/Texture.h"
#include "platform/gl/SpriteAtlas.h"

#include <unordered_map>

namespace tarnwick::engine {
class Device;
}

namespace tarnwick::platform {

/// Keeps the engine's textures on the GPU, with premultiplied alpha.
class TextureStore {
public:
    explicit TextureStore(const engine::Device& assetSource) : device(assetSource) {}

    /// A sprite is kept at half its size, a quarter of the memory, until it is drawn so large that it would show.
    /// A file that is missing or broken throws a DataError once; after that its region has no texture.
    TextureRegion Find(const engine::Texture& texture, float texelsPerPixel);

    /// Drops the changing textures that have not been drawn for a while: nothing else tells that one has gone.
    void EndFrame();
    void Forget();

private:
    struct Sprite {
        TextureRegion region;
        bool halved = false;
    };

    struct Changing {
        GlTexture texture;
        glm::ivec2 size{0};
        engine::Texture::Format format{};
        std::uint64_t revision = 0;
        int idleFrames = 0;
    };

    TextureRegion FindSprite(const engine::Texture& texture, bool halfWillDo);
    TextureRegion FindChanging(const engine::Texture& texture);

    const engine::Device& device;
    SpriteAtlas atlas;
    std::unordered_map<const engine::Texture*, Sprite> sprites;
    std::unordered_map<const engine::Texture*, Changing> changing;
};

} // namespace tarnwick::platform
