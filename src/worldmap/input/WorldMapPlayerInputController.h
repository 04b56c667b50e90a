#pragma once

#include "rules/context/WorldMapDataContext.h"
#include "rules/context/WorldMapPlayerInputContext.h"
#include "shell/controller/BasePlayerInputController.h"

namespace tarnwick::vyk {

/// Turns a tap into the selection of an area, and a drag into a movement of the camera.
class WorldMapPlayerInputController
    : public BasePlayerInputController<WorldMapPlayerInputContext, WorldMapDataContext> {
protected:
    void OnFingerSet(std::span<const engine::Finger> fingers) override;
    void OnFingerUp(const engine::Finger& finger) override;
};

} // namespace tarnwick::vyk
