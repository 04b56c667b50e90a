#pragma once

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"

namespace tarnwick::vyk {

/// Lowers the picture behind a result screen, by tilting the camera up, as far as it takes to keep every number over a
/// figure of the camera's room below the screen's heading, and no further; the numbers of the other rooms hide. A squat
/// screen shows the room larger, and its numbers would rise behind the heading. The camera gets its own tilt back when
/// the screen goes, unless something else has turned it, and the numbers come back.
class NumbersBelowHeading : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override;

private:
    void OnLateFrame() override;
    void OnDisable() override;
    /// In pixels: how much further the picture should come down, less than 0 when it could go back up; nothing when no
    /// number stands above or below the heading. It takes no number below the top of the footer.
    std::optional<float> NeededDrop() const;

    /// The pictures and texts of the heading, which hide what lies behind them.
    std::vector<core::Handle<engine::RectTransform>> heading;
    core::Handle<engine::RectTransform> footer;
    /// In units of the screen's canvas: the least room between a number and the heading.
    float gap = 0;

    core::Handle<engine::Camera> tilted;
    engine::Quat untilted{1, 0, 0, 0};
    /// In degrees, up from its own.
    float tilt = 0;
    /// The rotation that this gave the camera last.
    engine::Quat applied{1, 0, 0, 0};
    std::vector<core::Handle<engine::Canvas>> hidden;
};

} // namespace tarnwick::vyk
