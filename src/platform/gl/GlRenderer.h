#pragma once

#include "engine/device/IRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/MeshPass.h"
#include "platform/gl/QuadPass.h"
#include "platform/gl/RenderTarget.h"

namespace tarnwick::platform {

/// Draws frames with OpenGL ES 3: the camera's view multisampled, then the screen's UI on top of the result.
class GlRenderer final : public engine::IRenderer {
public:
    /// Sprites are read from `assetSource`, which must outlive the renderer.
    GlRenderer(const engine::Device& assetSource, GlWindow::Kind kind, glm::ivec2 windowSize);

    GlWindow& Window() { return window; }
    const GlWindow& Window() const { return window; }

    /// What was drawn last. It waits for the GPU.
    Picture Snapshot() const;

    void Draw(const engine::DrawList& frame) override;
    void Capture(const std::filesystem::path& file) override;
    void Present() override;
    void ReleaseResources() override;

private:
    void DrawView(const engine::CameraView& view, engine::Vec2 screenSize);
    void DrawSky(const std::vector<engine::Color>& stops, engine::Vec2 screenSize);

    /// First, since its context must outlive every other member.
    GlWindow window;
    TextureStore textures;
    MeshPass meshes;
    QuadPass quads;
    std::optional<RenderTarget> world;
    std::optional<RenderTarget> screen;
    engine::QuadList sky;
};

} // namespace tarnwick::platform
