#pragma once

#include "core/Task.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tarnwick::engine {
class Canvas;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// Makes the button on its object save a picture of the scene, without the screen's UI, in the data folder.
class ScreenshotButton : public engine::Component {
public:
    void Fields(core::FieldTable& fields) override;

    void TakeScreenshot();

protected:
    void OnFirstFrame() override;

private:
    using Canvases = std::vector<core::Handle<engine::Canvas>>;

    core::Task<> CaptureRoutine();
    void ToggleCanvases(const Canvases& canvases, bool active) const;

    /// The button's own canvas, which its CanvasGroup fades out.
    core::Handle<engine::Canvas> parentCanvas;
};

} // namespace tarnwick::vyk
