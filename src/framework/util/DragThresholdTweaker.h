#pragma once

#include "engine/Engine.h"
#include "engine/ui/UISystem.h"

namespace tarnwick::code {

/// Raises the UI's drag threshold on dense screens, where a tap wobbles over more pixels.
class DragThresholdTweaker : public engine::Component {
protected:
    void OnFirstFrame() override {
        constexpr float BASELINE_DPI = 160;
        int& threshold = GetEngine().System<engine::UISystem>().DragThreshold;
        const float scaled = GetEngine().GetDevice().GetScreen().dpi * static_cast<float>(threshold) / BASELINE_DPI;
        threshold = std::max(threshold, static_cast<int>(scaled));
    }
};

} // namespace tarnwick::code
