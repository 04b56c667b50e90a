/*
 * Draws a view's meshes with flat faces, lit and hazed in the vertex shader. On a mesh's first
 * draw, SplitByFace duplicates corners so that each face has its own normal, and GpuMesh uploads
 * the result and records its layout; later draws reuse it. Draw sets the light once for the view,
 * then the transform, tint and haze for each mesh. It relies on the caller for the target, the
 * depth state and blending.
 */
#include "platform/gl/MeshPass.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <span>

namespace tarnwick::platform {

namespace {

using engine::Vec3;
using engine::Vec4;

// All the light is worked out at the corners, since a software rasteriser pays dearly for every fragment. Colours
// travel as the square of sRGB, which blends across a face almost as linear light does and costs one root to undo.
constexpr const char* MESH_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 faceNormal;
layout(location = 2) in vec4 albedo;
uniform mat4 viewProjection, world;
uniform mat3 normalToWorld;
uniform vec3 eye, sunDirection, sun, sky, ground, haze, tint;
uniform vec2 hazeRamp;
uniform float hazeStrength;
out vec3 squared;

// Within a third of a step of the exact curve, without a power function.
vec3 ToSrgb(vec3 linear) {
    vec3 root = sqrt(linear);
    vec3 fourth = sqrt(root);
    vec3 curve = 0.662002687 * root + 0.684122060 * fourth - 0.323583601 * sqrt(fourth) - 0.0225411470 * linear;
    return mix(curve, 12.92 * linear, lessThan(linear, vec3(0.0031308)));
}

void main() {
    vec4 place = world * vec4(position, 1.0);
    vec3 normal = normalize(normalToWorld * faceNormal.xyz);
    vec3 light = mix(ground, sky, normal.y * 0.5 + 0.5) + sun * max(dot(normal, sunDirection), 0.0);
    vec3 color = albedo.rgb * tint * mix(vec3(1.0), light, albedo.a);
    float hazy = hazeStrength * clamp((distance(place.xyz, eye) - hazeRamp.x) * hazeRamp.y, 0.0, 1.0);
    vec3 srgb = ToSrgb(mix(color, haze, hazy));
    squared = srgb * srgb;
    gl_Position = viewProjection * place;
})";

// The root undoes the square. At the edge of a multisampled triangle the colour may be
// extrapolated below zero, where a root is undefined, hence the max. The alpha of one marks the
// pixel as covered for the sky that is laid under the view later.
constexpr const char* MESH_FRAGMENT_SHADER = R"(
in vec3 squared;
out vec4 result;
void main() { result = vec4(sqrt(max(squared, 0.0)), 1.0); })";

/// Mesa's software rasteriser transforms on the calling thread, and its other threads start filling pixels only at a
/// flush. Flushing this often lets the two overlap, and saves a fifth of the frame. A GPU would only be slowed by it.
constexpr GLsizei INDICES_BETWEEN_FLUSHES = 3 * 8000;

// Needs a current context, without which OpenGL has no name to give.
bool IsSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr && std::string_view(name).starts_with("llvmpipe");
}

// The layout has to match the inputs that GpuMesh declares. Colour is linear and takes 16 bits, as
// 8 would merge dark shades; its alpha is the share of the light that the surface takes, and at
// zero it shows its plain colour.
struct Vertex {
    Vec3 position;
    glm::i8vec4 normal;
    glm::u16vec4 color;
};

struct FlatMesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Gives each corner its face's normal. Neighbouring faces in one plane go on sharing their vertices.
FlatMesh SplitByFace(const engine::Mesh& mesh) {
    constexpr std::uint32_t NONE = ~0U;
    FlatMesh flat;
    flat.indices.reserve(mesh.indices.size());
    // For each source corner, the vertex made from it last. Only that one is compared, so a corner
    // whose faces come with normals A, B, A gets three vertices, and one with A, A, B gets two.
    std::vector<std::uint32_t> latestCopy(mesh.positions.size(), NONE);
    // Adding to `first` instead of subtracting from the size keeps an empty mesh from wrapping
    // round, and leaves out an incomplete last triangle.
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const auto corners = std::span(mesh.indices).subspan(first, 3);
        const Vec3 origin = mesh.positions[corners[0]];
        const Vec3 front = glm::cross(mesh.positions[corners[1]] - origin, mesh.positions[corners[2]] - origin);
        // A triangle without area has no normal, and normalising would divide by zero.
        if (glm::dot(front, front) == 0) {
            continue;
        }
        // Rounding to steps of 1/127 lets faces that differ only by float error compare equal
        // below.
        const glm::i8vec4 normal(glm::round(glm::normalize(front) * 127.0F), 0);
        for (const std::uint32_t corner : corners) {
            std::uint32_t& copy = latestCopy[corner];
            if (copy == NONE || flat.vertices[copy].normal != normal) {
                copy = static_cast<std::uint32_t>(flat.vertices.size());
                // The conversion to integers truncates, so the half makes it round: 0.5 becomes
                // 32768, and 1 becomes 65535.5 and then 65535.
                const Vec4 color = glm::clamp(mesh.colors[corner], 0.0F, 1.0F) * 65535.0F + 0.5F;
                flat.vertices.push_back({mesh.positions[corner], normal, color});
            }
            flat.indices.push_back(copy);
        }
    }
    return flat;
}

} // namespace

MeshPass::GpuMesh::GpuMesh(const engine::Mesh& mesh) {
    const FlatMesh flat = SplitByFace(mesh);
    indexCount = static_cast<GLsizei>(flat.indices.size());
    // Bound before the uploads, because a vertex array records the index buffer bound while it is
    // current. The inputs come after them, since each takes the array buffer bound at that moment.
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertices, flat.vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, flat.indices, GL_STATIC_DRAW);
    SetVertexInput(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetVertexInput(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    SetVertexInput(2, 4, GL_UNSIGNED_SHORT, sizeof(Vertex), offsetof(Vertex, color));
}

MeshPass::MeshPass() : program(MESH_VERTEX_SHADER, MESH_FRAGMENT_SHADER), softwareRasteriser(IsSoftwareRasteriser()) {}

void MeshPass::Draw(const engine::CameraView& view) {
    program.Use();
    // Uniforms go to the program in use, so this has to follow Use.
    SetLight(view);
    const GLint world = program.Uniform("world");
    const GLint normalToWorld = program.Uniform("normalToWorld");
    const GLint tint = program.Uniform("tint");
    const GLint hazeStrength = program.Uniform("hazeStrength");

    glEnable(GL_CULL_FACE);
    GLsizei unflushedIndices = 0;
    for (const engine::MeshDraw& draw : view.meshes) {
        const glm::mat3 axes(draw.world);
        const float volume = glm::determinant(axes);
        // A mesh scaled flat has no inverse to turn its normals with.
        if (volume == 0) {
            continue;
        }
        // Builds and uploads only when the address is new. The reference stays valid as the map
        // grows.
        const GpuMesh& mesh = uploaded.try_emplace(draw.mesh, *draw.mesh).first->second;
        // A mirrored mesh has its winding reversed: a scale of (-1, 1, 1) has the determinant -1,
        // and culling would otherwise remove the faces that should show.
        glFrontFace(volume > 0 ? GL_CW : GL_CCW);
        glUniformMatrix4fv(world, 1, GL_FALSE, glm::value_ptr(draw.world));
        // Keeps normals upright on their faces under uneven scale: where x is stretched by 2, a
        // normal's x is halved. The shader restores its length.
        glUniformMatrix3fv(normalToWorld, 1, GL_FALSE, glm::value_ptr(glm::inverseTranspose(axes)));
        glUniform3fv(tint, 1, glm::value_ptr(draw.tint));
        glUniform1f(hazeStrength, draw.hazed ? view.atmosphere.hazeStrength : 0);
        // Has to come after the lookup, which binds another layout when it uploads a mesh.
        glBindVertexArray(mesh.layout);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        unflushedIndices += mesh.indexCount;
        if (softwareRasteriser && unflushedIndices >= INDICES_BETWEEN_FLUSHES) {
            unflushedIndices = 0;
            glFlush();
        }
    }
    // The quads drawn next do not set culling themselves, and would lose those that face the other
    // way.
    glDisable(GL_CULL_FACE);
}

void MeshPass::SetLight(const engine::CameraView& view) const {
    const engine::Atmosphere& air = view.atmosphere;
    // Colours are passed in linear light, because the shader converts to sRGB only after lighting
    // and haze.
    const auto set = [this](const char* name, Vec3 value) {
        glUniform3fv(program.Uniform(name), 1, glm::value_ptr(value));
    };
    set("eye", view.position);
    set("sunDirection", air.SunDirection());
    set("sun", air.sunColor.Linear() * air.sunStrength);
    set("sky", air.ambientSky.Linear() * air.ambientStrength);
    set("ground", air.ambientGround.Linear() * air.ambientStrength);
    set("haze", air.hazeColor.Linear());
    // Passes the start and the inverse of the length, which spares the shader a division. A range
    // from 10 to 50 gives 10 and 0.025, so a distance of 30 is half hazed. The floor keeps an
    // empty range from dividing by zero.
    glUniform2f(program.Uniform("hazeRamp"), air.hazeRange.x, 1 / std::max(air.hazeRange.y - air.hazeRange.x, 0.001F));
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
}

} // namespace tarnwick::platform
