/*
 * Sends finger movement to the camera as a world delta, and resolves a lifted finger to the area
 * beneath it.
 */
#include "worldmap/input/WorldMapPlayerInputController.h"

namespace tarnwick::vyk {

using code::Log;
using code::LogPrefix;

void WorldMapPlayerInputController::OnFingerSet(std::span<const engine::Finger> fingers) {
    constexpr float DRAG_DEPTH = 10;
    const engine::Vec3 delta = engine::Gestures::WorldDelta(fingers, DRAG_DEPTH, *mainCamera);
    camera->MoveByWorldDelta(delta.x, delta.y, delta.z);
}

void WorldMapPlayerInputController::OnFingerUp(const engine::Finger& finger) {
    BasePlayerInputController::OnFingerUp(finger);
    Log::log(LogPrefix::INPUT, "OnFingerUp!");
    const auto area = GetComponentUnderFinger<IWorldMapAreaView>(finger);
    Log::log(LogPrefix::INPUT, "areaUnderFinger={0}", area ? ObjectOf(area).Name : "");

    // Raised before the new area is handled, so the info window drops its old area first; a tap
    // beside all areas therefore just closes it.
    inputContext->AreaHideInfo();
    if (!area) {
        return;
    }
    if (area->Select.HasListeners()) {
        area->Select();
    } else {
        Log::log(LogPrefix::INPUT, "Area model is empty, showing Coming soon message");
        // The null model is what makes the info window show its coming soon texts.
        inputContext->AreaShowInfo(area, nullptr);
    }
}

} // namespace tarnwick::vyk
