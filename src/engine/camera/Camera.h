#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tarnwick::engine {

/// Looks along its object's forward axis. Of the running cameras, the one of the highest priority shows.
class Camera : public Component {
public:
    void Fields(core::FieldTable& fields) override;

    /// The camera that shows; of equals, the one enabled last. Empty when none runs.
    static Handle<Camera> Main();

    /// The tangents of half the horizontal and half the vertical angle of view on the present screen.
    Vec2 HalfExtents() const;
    Mat4 ViewProjection() const;

    /// Pixels from the bottom left corner, and in z the depth in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 pixel, float depth) const;
    Ray ScreenToRay(Vec2 pixel) const;

    /// Vertical, in degrees.
    float FieldOfView = 30;
    /// On a screen narrower than this width over height, the angle widens so that nothing is lost at the sides.
    float NarrowestAspect = 0;
    /// On a screen wider than this, the angle narrows so that nothing more shows at the sides; zero is no limit.
    float WidestAspect = 0;
    float NearPlane = 1;
    float FarPlane = 400;
    int Priority = 0;
    Color ClearColor{0, 0, 0, 1};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tarnwick::engine
