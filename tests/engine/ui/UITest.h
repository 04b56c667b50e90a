#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "support/EngineTest.h"

namespace tarnwick::engine {

/// Runs UI on a screen whose pixels are canvas units.
class UITest : public test::EngineTest {
protected:
    UITest() { device.SetScreenSize({1080, 2340}); }

    /// `children` are the JSON objects below a screen-space canvas.
    void StartCanvas(const std::string& children) {
        Start(R"({"children": [{"name": "UI", "components": {"Canvas": {}}, "children": [)" + children + "]}]}");
        RunFrames();
    }

    Rect ScreenRect(std::string_view path) const { return Get<RectTransform>(path).ScreenRect().value(); }

    /// `edges` are left, bottom, right and top, in pixels.
    void ExpectAt(std::string_view path, Vec4 edges) const {
        const Rect rect = ScreenRect(path);
        const Vec4 found{rect.min, rect.max};
        for (int edge = 0; edge < 4; ++edge) {
            EXPECT_NEAR(found[edge], edges[edge], 0.05F) << path << ", edge " << edge;
        }
    }
};

} // namespace tarnwick::engine
