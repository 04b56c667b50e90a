/*
 * Turns a list of quads into as few draw calls as their order allows. Draw finds the place of each
 * batch's texture, Append premultiplies the corners and joins neighbouring batches into runs, and
 * Submit uploads everything at once and draws run by run. Order is kept throughout, since blended
 * quads depend on it. The caller chooses the target, blending and depth test; the scissor test is
 * left off at the end.
 */
#include "platform/gl/QuadPass.h"

#include <glm/gtc/type_ptr.hpp>

namespace tarnwick::platform {

namespace {

using engine::QuadVertex;
using engine::Vec2;

// Corners go round the quad, and its two triangles share the diagonal from 0 to 2.
constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

// `edge` is flat, so each triangle takes it from a single corner, and all four corners of a quad
// should carry the same value.
constexpr const char* QUAD_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 cornerEdge;
uniform mat4 toClip;
out vec2 uv;
out vec4 color;
flat out vec2 edge;
void main() {
    uv = cornerUv;
    color = cornerColor;
    edge = cornerEdge;
    gl_Position = toClip * vec4(position, 1.0);
})";

constexpr const char* PLAIN_SHADER = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// The bias keeps sprites crisp, and spares the second level wherever they are shrunk only a little.
constexpr const char* SPRITE_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = color * texture(picture, uv, -0.5); })";

// edge.x is the field's value on the outline and edge.y the steepness across it. With an edge of
// (0.5, 8), a value of 0.5 covers half a pixel, 0.5625 all of it and 0.4375 none.
constexpr const char* DISTANCE_FIELD_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec2 edge;
out vec4 result;
void main() { result = color * clamp((texture(picture, uv).r - edge.x) * edge.y + 0.5, 0.0, 1.0); })";

/// How much the quad shrinks its texture, along the side where it does so most.
float TexelsPerPixel(std::span<const QuadVertex> quad, Vec2 textureSize, const engine::Mat4& toClip, Vec2 screenSize) {
    const auto pixel = [&](int corner) {
        const engine::Vec4 clip = toClip * engine::Vec4(quad[corner].position, 1);
        // Clip space spans two units, hence the half. Only distances are compared, so the origin
        // does not matter. The floor on w avoids a division by zero for corners level with the
        // eye.
        return Vec2(clip) / std::max(clip.w, 0.001F) * screenSize * 0.5F;
    };
    const auto towards = [&](int corner) {
        const float texels = glm::length((quad[corner].uv - quad[0].uv) * textureSize);
        return texels / std::max(glm::distance(pixel(corner), pixel(0)), 0.001F);
    };
    // Corners 1 and 3 are the neighbours of corner 0. A side of 128 texels shown over 64 pixels
    // gives 2.
    return std::max(towards(1), towards(3));
}

void SetClip(const std::optional<engine::Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const glm::ivec2 corner = glm::round(clip->min);
    // Rounds both edges rather than the size, so clips that share an edge meet without a gap: 10.4
    // to 20.6 becomes 10 to 21. A negative size would be an OpenGL error.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

QuadPass::QuadPass(TextureStore& store)
    : textures(store), plain(QUAD_VERTEX_SHADER, PLAIN_SHADER), sprite(QUAD_VERTEX_SHADER, SPRITE_SHADER),
      distanceField(QUAD_VERTEX_SHADER, DISTANCE_FIELD_SHADER) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    SetVertexInput(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
    SetVertexInput(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    SetVertexInput(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, color));
    SetVertexInput(3, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, edge));
}

void QuadPass::Draw(const engine::QuadList& quads, const engine::Mat4& toClip, Vec2 screenSize) {
    // Clearing keeps the memory, so later frames seldom allocate.
    vertices.clear();
    runs.clear();
    for (const auto& batch : quads.batches) {
        const auto corners = std::span(quads.vertices).subspan(batch.firstVertex, batch.vertexCount);
        const engine::Texture* texture = batch.style.texture;
        if (texture == nullptr) {
            Append(batch.style, corners, {});
            continue;
        }
        // The first quad of the batch speaks for the whole of it, so a batch needs at least four
        // vertices.
        const auto region = textures.Find(*texture, TexelsPerPixel(corners, texture->size, toClip, screenSize));
        if (region.texture != 0) {
            Append(batch.style, corners, region);
        }
    }
    if (!runs.empty()) {
        Submit(toClip);
    }
}

void QuadPass::Append(const engine::QuadStyle& style, std::span<const QuadVertex> corners, TextureRegion region) {
    // The program is not compared, so textures that share an OpenGL texture must also share a
    // shader.
    if (runs.empty() || runs.back().texture != region.texture || runs.back().clip != style.clip) {
        runs.push_back({&ProgramFor(style.texture), region.texture, style.clip, vertices.size() / 4});
    }
    runs.back().quadCount += corners.size() / 4;
    for (QuadVertex corner : corners) {
        // Maps the texture's own 0 to 1 onto its region: with an origin of 0.5 and an extent of
        // 0.25, a uv of 1 becomes 0.75.
        corner.uv = region.origin + corner.uv * region.extent;
        // With premultiplied colour, an alpha of zero adds to what is behind: one blend function serves both.
        const int alpha = corner.color.a;
        corner.color = {(glm::ivec3(corner.color) * alpha + 127) / 255, style.additive ? 0 : alpha};
        vertices.push_back(corner);
    }
}

const GlProgram& QuadPass::ProgramFor(const engine::Texture* texture) const {
    if (texture == nullptr) {
        return plain;
    }
    return texture->format == engine::Texture::Format::RGBA ? sprite : distanceField;
}

void QuadPass::ReserveIndices(std::size_t quadCount) {
    if (quadCount <= indexedQuads) {
        return;
    }
    // Makes twice what was asked for, so a slowly growing list does not rebuild the indices each
    // time: 100 quads make room for 200.
    indexedQuads = quadCount * 2;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < indexedQuads; ++quad) {
        for (const std::uint32_t corner : QUAD_INDICES) {
            // Quad 2 owns vertices 8 to 11 and gets 8, 9, 10, 8, 10, 11.
            indices.push_back(quad * 4 + corner);
        }
    }
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STATIC_DRAW);
}

void QuadPass::Submit(const engine::Mat4& toClip) {
    // Has to come first: ReserveIndices binds the index buffer into whichever vertex array is
    // current, which could still be a mesh's.
    glBindVertexArray(layout);
    ReserveIndices(vertices.size() / 4);
    Upload(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STREAM_DRAW);
    // Each program keeps its own uniforms, so all three need the matrix before the runs switch
    // between them.
    for (const GlProgram* program : {&plain, &sprite, &distanceField}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
    }
    for (const Run& run : runs) {
        run.program->Use();
        glBindTexture(GL_TEXTURE_2D, run.texture);
        SetClip(run.clip);
        // The offset is in bytes: six indices of four bytes make 24 a quad, so a run that starts
        // at quad 3 begins at 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * QUAD_INDICES.size()), GL_UNSIGNED_INT,
                       BufferOffset(run.firstQuad * sizeof QUAD_INDICES));
    }
    // A scissor left on would also cut off later clears and copies between framebuffers.
    SetClip(std::nullopt);
}

} // namespace tarnwick::platform
