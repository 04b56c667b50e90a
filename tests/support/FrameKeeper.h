#pragma once

#include "engine/device/IRenderer.h"
#include "engine/render/DrawList.h"

namespace tarnwick::test {

/// A renderer that keeps the last frame instead of drawing it.
struct FrameKeeper : engine::IRenderer {
    void Draw(const engine::DrawList& frame) override { last = frame; }
    void Capture(const std::filesystem::path& /*file*/) override {}
    void Present() override {}
    void ReleaseResources() override {}

    engine::DrawList last;
};

} // namespace tarnwick::test
