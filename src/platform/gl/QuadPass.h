#pragma once

#include "engine/render/QuadList.h"
#include "platform/gl/TextureStore.h"

#include <span>

namespace tarnwick::platform {

/// Draws quad lists, joining neighbouring batches whose sprites share an atlas page.
class QuadPass {
public:
    explicit QuadPass(TextureStore& store);

    /// The caller sets the depth test, and blending for premultiplied alpha.
    void Draw(const engine::QuadList& quads, const engine::Mat4& toClip, engine::Vec2 screenSize);

private:
    /// The quads of one draw call.
    struct Run {
        const GlProgram* program = nullptr;
        GLuint texture = 0;
        std::optional<engine::Rect> clip;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    void Append(const engine::QuadStyle& style, std::span<const engine::QuadVertex> corners, TextureRegion region);
    const GlProgram& ProgramFor(const engine::Texture* texture) const;
    void ReserveIndices(std::size_t quadCount);
    void Submit(const engine::Mat4& toClip);

    TextureStore& textures;
    GlProgram plain;
    GlProgram sprite;
    GlProgram distanceField;
    GlVertexArray layout;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
    std::size_t indexedQuads = 0;
    std::vector<engine::QuadVertex> vertices;
    std::vector<Run> runs;
};

} // namespace tarnwick::platform
