#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Mesh.h"
#include "engine/render/QuadList.h"

namespace tarnwick::engine {

struct MeshDraw {
    const Mesh* mesh = nullptr;
    Mat4 world{1};
    /// Linear RGB that multiplies the vertex colours.
    Vec3 tint{1};
    bool hazed = true;
};

/// What one camera sees. It covers the whole screen.
struct CameraView {
    /// Whether any of the box, given in the space of `world`, may be in view.
    bool Sees(const Bounds& bounds, const Mat4& world) const;

    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    /// From the world to OpenGL's clip space.
    Mat4 viewProjection{1};
    Color clearColor;
    /// Its sun is already turned for this camera.
    Atmosphere atmosphere;

    /// Culled, and sorted from near to far.
    std::vector<MeshDraw> meshes;
    /// Shadows and particles, in world space: tested against the meshes' depth, but not written to it.
    QuadList effects;
    /// World-space canvases from far to near, drawn after the effects with the same depth test.
    QuadList labels;
    /// World-space canvases that nothing hides.
    QuadList topLabels;
};

/// One frame.
struct DrawList {
    Vec2 screenSize{0};
    /// The view of the foremost camera; without one the screen is cleared to black.
    std::optional<CameraView> view;
    /// Screen-space canvases, in pixels from the bottom left corner; z is ignored.
    QuadList overlay;
};

} // namespace tarnwick::engine
