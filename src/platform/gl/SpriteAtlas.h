#pragma once

#include "platform/gl/GlObjects.h"
#include "platform/gl/Picture.h"

namespace tarnwick::platform {

/// Where a picture lies in a texture.
struct TextureRegion {
    GLuint texture = 0;
    glm::vec2 origin{0};
    glm::vec2 extent{1};
};

/// Packs pictures onto shelves of shared, mipmapped textures, so that different sprites can be drawn in one call.
class SpriteAtlas {
public:
    /// The region is valid as long as the atlas.
    TextureRegion Add(const Picture& picture);

private:
    struct Shelf {
        GLuint page = 0;
        glm::ivec2 freeCorner{0};
        int height = 0;
    };

    Shelf& ShelfWithRoomFor(glm::ivec2 cell);
    GLuint AddPage(glm::ivec2 size);

    std::vector<GlTexture> pages;
    std::vector<Shelf> shelves;
};

} // namespace tarnwick::platform
