#pragma once

#include "engine/scene/Component.h"

namespace tarnwick::engine {

/// The root of a tree of UI. A screen-space canvas is laid out for 1080x2340 and scaled to the screen, so that world
/// positions under it are pixels; a world-space one stands in the scene.
class Canvas : public Component {
public:
    void Fields(core::FieldTable& fields) override;

    /// Pixels for each unit of a screen-space canvas.
    float ScaleFactor() const;

    bool WorldSpace = false;
    /// A higher order is drawn, and touched, above a lower one.
    int SortingOrder = 0;
};

/// Fades the UI below it, and can take it out of touch.
class CanvasGroup : public Component {
public:
    void Fields(core::FieldTable& fields) override;

    float Alpha = 1;
    bool Interactable = true;
    bool BlocksTouches = true;
};

} // namespace tarnwick::engine
