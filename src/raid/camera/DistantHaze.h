#pragma once

#include "engine/render/Lighting.h"
#include "rules/view/RaidViews.h"

namespace tarnwick::vyk {

/// Moves the haze back as the camera backs away from the row of towers, so that it always begins behind them.
class DistantHaze : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override;

private:
    void OnLoaded() override { nearRange = lighting->Settings.hazeRange; }
    void OnLateFrame() override;

    core::Handle<engine::Lighting> lighting;
    core::Handle<IRaidView> raidView;
    /// The distance from the nearest tower's foot at which the lighting's own range holds.
    float usualDistance = 0;

    engine::Vec2 nearRange{0};
};

} // namespace tarnwick::vyk
