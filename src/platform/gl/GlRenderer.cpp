/*
 * Composes a frame in targets of its own: Draw renders the camera's view into `world`, resolves it
 * into `screen`, puts the sky under it and quads over it. Present copies `screen` to the window,
 * while Snapshot and Capture read it back, so all three depend on an earlier Draw. The passes
 * share one set of blend, depth and clear state, so a step has to set what the one before it may
 * have left otherwise.
 */
#include "platform/gl/GlRenderer.h"

#include "core/Handle.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tarnwick::platform {

namespace {

void ClearTo(const engine::Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

constexpr engine::Color BLACK{0, 0, 0};

void Fit(std::optional<RenderTarget>& target, RenderTarget::Kind kind, glm::ivec2 size) {
    if (!target || target->Size() != size) {
        target.emplace(kind, size);
    }
}

// Scales before it moves: on a screen 540 wide, x = 0 becomes -1, 270 becomes 0 and 540 becomes 1.
// Depth is flattened to 0.
engine::Mat4 PixelsToClip(engine::Vec2 screenSize) {
    return glm::scale(glm::translate(engine::Mat4(1), {-1, -1, 0}), {2.0F / screenSize, 0});
}

} // namespace

GlRenderer::GlRenderer(const engine::Device& assetSource, GlWindow::Kind kind, glm::ivec2 windowSize)
    : window(kind, windowSize), textures(assetSource), quads(textures) {
    // Expects premultiplied colour, which QuadPass::Append makes.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void GlRenderer::Draw(const engine::DrawList& frame) {
    const glm::ivec2 size = glm::max(glm::ivec2(frame.screenSize), 1);
    Fit(screen, RenderTarget::Kind::FLAT, size);
    if (frame.view) {
        Fit(world, RenderTarget::Kind::MULTISAMPLED_WITH_DEPTH, size);
        world->Bind();
        DrawView(*frame.view, size);
        screen->Bind();
        world->CopyOut({0, 0});
        DrawSky(frame.view->atmosphere.sky, size);
    } else {
        screen->Bind();
        ClearTo(BLACK);
    }

    // DrawView leaves the depth test on, and DrawSky returns before turning it off when there are
    // fewer than two stops.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    if (frame.view) {
        quads.Draw(frame.view->topLabels, frame.view->viewProjection, size);
    }
    quads.Draw(frame.overlay, PixelsToClip(size), size);
    textures.EndFrame();
}

void GlRenderer::DrawView(const engine::CameraView& view, engine::Vec2 screenSize) {
    const auto& stops = view.atmosphere.sky;
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, which the previous view left off, so this has to come before
    // the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (stops.size() < 2) {
        ClearTo(stops.empty() ? view.clearColor : stops.front());
    } else {
        // An alpha of zero marks a pixel as bare. Meshes write an alpha of one, and DrawSky fills
        // in the rest.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    meshes.Draw(view);

    // Meshes still hide the effects and labels behind them, but these do not hide one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    quads.Draw(view.effects, view.viewProjection, screenSize);
    quads.Draw(view.labels, view.viewProjection, screenSize);
}

/// Under the resolved view, where its alpha says how much of each pixel the world left bare: one sample a pixel, where
/// drawing it into the multisampled picture would cost four.
void GlRenderer::DrawSky(const std::vector<engine::Color>& stops, engine::Vec2 screenSize) {
    if (stops.size() < 2) {
        return;
    }
    const auto corner = [&](float x, std::size_t stop) {
        // Three stops land at y = 1, 0 and -1, from the top down.
        const float y = 1 - 2 * static_cast<float>(stop) / static_cast<float>(stops.size() - 1);
        return engine::QuadVertex{.position = {x, y, 0}, .color = stops[stop].WithAlpha(1).Bytes()};
    };
    sky.Clear();
    for (std::size_t lower = 1; lower < stops.size(); ++lower) {
        sky.Add({}, {corner(-1, lower), corner(-1, lower - 1), corner(1, lower - 1), corner(1, lower)});
    }
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // A pixel that meshes cover by three quarters has an alpha of 0.75 and takes a quarter of the
    // sky.
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    quads.Draw(sky, engine::Mat4(1), screenSize);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Picture GlRenderer::Snapshot() const {
    if (!screen) {
        throw core::InvalidOperationError("Nothing has been drawn yet");
    }
    return screen->Read();
}

void GlRenderer::Capture(const std::filesystem::path& file) {
    Snapshot().SavePng(file);
}

void GlRenderer::Present() {
    if (!screen) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The frame can be smaller than the window, as when Surface leaves strips at the sides; those
    // would otherwise keep old pixels.
    if (screen->Size() != window.SizeInPixels()) {
        ClearTo(BLACK);
    }
    screen->CopyOut(window.Surface().min);
    window.Swap();
}

void GlRenderer::ReleaseResources() {
    meshes.Forget();
    textures.Forget();
}

} // namespace tarnwick::platform
