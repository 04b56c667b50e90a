/*
 * Moves the haze back when the camera is farther than usual from the nearest tower. With a
 * `nearRange` of 50 and a `usualDistance` of 20, a distance of 26 gives 56, while 15 still gives
 * 50.
 */
#include "raid/camera/DistantHaze.h"

#include "engine/camera/Camera.h"
#include "shell/view/ObjectOf.h"

#include <limits>

namespace tarnwick::vyk {

void DistantHaze::Fields(core::FieldTable& fields) {
    fields.Required("lighting", lighting).Required("raidView", raidView)("usualDistance", usualDistance);
}

void DistantHaze::OnLateFrame() {
    const auto camera = engine::Camera::Main();
    if (!camera || raidView->TowerViews.empty()) {
        return;
    }
    float distance = std::numeric_limits<float>::max();
    for (const auto& tower : raidView->TowerViews) {
        distance = std::min(distance, glm::distance(camera->Object().Position(), ObjectOf(tower).Position()));
    }
    lighting->Settings.hazeRange = nearRange + std::max(0.0F, distance - usualDistance);
}

} // namespace tarnwick::vyk
