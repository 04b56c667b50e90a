/*
 * Pairs one shader program with a cache of uploaded meshes, which Draw fills and Forget empties.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "platform/gl/GlObjects.h"

#include <unordered_map>

namespace tarnwick::platform {

/// Draws a view's opaque meshes, each uploaded on first use.
class MeshPass {
public:
    MeshPass();

    void Draw(const engine::CameraView& view);
    void Forget() { uploaded.clear(); }

private:
    struct GpuMesh {
        explicit GpuMesh(const engine::Mesh& mesh);

        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        GLsizei indexCount = 0;
    };

    void SetLight(const engine::CameraView& view) const;

    GlProgram program;
    bool softwareRasteriser;
    // Keyed by address, so a mesh has to keep its place and its content from its first draw until
    // Forget.
    std::unordered_map<const engine::Mesh*, GpuMesh> uploaded;
};

} // namespace tarnwick::platform
