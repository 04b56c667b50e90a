#pragma once

#include "engine/ui/Widget.h"

namespace tarnwick::engine {

/// The root of a tree of UI, and its object's rectangle. A screen-space canvas is laid out for 1080x2340 and scaled to
/// the screen, so that world positions under it are pixels; a world-space one stands in the scene.
class Canvas : public RectTransform {
public:
    /// A screen-space canvas is at least this large, and larger one way on a screen of another shape.
    static constexpr Vec2 REFERENCE_SIZE{1080, 2340};

    void Fields(core::FieldTable& fields) override;

    /// Pixels for each unit of a screen-space canvas.
    float ScaleFactor() const;

    /// Puts a screen-space canvas on the screen, and turns one that faces the camera.
    void Align();
    /// Turns it like the camera, if it faces the camera.
    void Face(const Quat& cameraRotation);
    /// How far from its pivot its UI may reach, in its own units.
    float Reach();

    /// Fixed once it is enabled.
    bool WorldSpace = false;
    /// A higher order is drawn, and touched, above a lower one; among equals, the one enabled later or the nearer one.
    int SortingOrder = 0;
    bool FacesCamera = false;
    /// No mesh hides it.
    bool OnTop = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    RectTransform* ParentRect() const override { return nullptr; }
    void LayOutAsRoot() override;

private:
    std::optional<float> reach;
};

/// Fades the UI below it, and can take it out of touch.
class CanvasGroup : public Widget {
public:
    void Fields(core::FieldTable& fields) override;

    float Alpha = 1;
    /// Without it the UI still stops touches, but does not hear of them.
    bool Interactable = true;
    /// Without it touches go through.
    bool BlocksTouches = true;
};

} // namespace tarnwick::engine
