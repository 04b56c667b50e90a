#pragma once

#include "engine/Engine.h"
#include "platform/gl/GlRenderer.h"
#include "support/FakeDevice.h"

namespace tarnwick::test {

/// Shows single frames of a fake device through real OpenGL, without a display; the frames between stay fast. The
/// program must link `platform`. One screenshot is `GlScreen(device).Shoot().SavePng("/tmp/shot.png");`.
class GlScreen {
public:
    explicit GlScreen(FakeDevice& host) : device(host), renderer(host, platform::GlWindow::Kind::OFFSCREEN, {1, 1}) {}

    /// Runs one frame of the current engine, and returns what it drew.
    platform::Picture Shoot() {
        device.renderer = &renderer;
        engine::Engine::Current().RunFrame();
        device.renderer = nullptr;
        // The engine may be another one by the next shot.
        renderer.ReleaseResources();
        return renderer.Snapshot();
    }

private:
    FakeDevice& device;
    platform::GlRenderer renderer;
};

} // namespace tarnwick::test
