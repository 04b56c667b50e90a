#pragma once

#include "engine/scene/Component.h"

namespace tarnwick::engine {

struct CameraView;
struct QuadList;
struct QuadStyle;

/// A component that adds to the camera's view while it is enabled.
class Drawable : public Component {
public:
    virtual void Draw(CameraView& view) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A component outside the UI that a canvas above it draws in its place in the hierarchy: a particle system.
class ICanvasGuest {
public:
    virtual ~ICanvasGuest() = default;

    /// `style` carries the canvas's clip, and `alpha` that of its groups.
    virtual void DrawOnCanvas(QuadList& quads, const QuadStyle& style, float alpha) = 0;
};

} // namespace tarnwick::engine
