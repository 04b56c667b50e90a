#pragma once

#include "engine/math/Math.h"
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::vyk {

class WorldMapPlayerInputContext;

/// A window that stands in the world, and draws the camera to itself when it opens.
class BaseWorldMapInfoWindowController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

protected:
    /// The window grows in its turn on the sequencer, but the camera sets off at once.
    void ShowAnimated(engine::Vec3 position);
    void HideAnimated();

    core::Handle<WorldMapPlayerInputContext> inputContext;

private:
    engine::Tween ScaleBetween(float from, float to);

    /// In x and z, from the window's anchor to the camera's target.
    engine::Vec2 cameraFocusOffset{0};
};

} // namespace tarnwick::vyk
