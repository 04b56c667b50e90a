/*
 * Picks the running camera that shows, and maps between the world and the screen. The projection,
 * WorldToScreen and ScreenToWorld all build on HalfExtents, so they agree on what is visible.
 * Enabling joins the roster that Main searches, and disabling leaves it.
 */
#include "engine/camera/Camera.h"

#include "engine/Engine.h"
#include "engine/scene/Roster.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tarnwick::engine {

namespace {

Vec2 ScreenSize() {
    // At least one pixel each way, as the callers divide by both sides.
    return glm::max(Engine::Current().GetDevice().GetScreen().size, 1.0F);
}

} // namespace

void Camera::Fields(core::FieldTable& fields) {
    fields("fieldOfView", FieldOfView)("narrowestAspect", NarrowestAspect)("widestAspect", WidestAspect);
    fields("nearPlane", NearPlane);
    fields("farPlane", FarPlane)("priority", Priority)("clearColor", ClearColor);
}

Handle<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : GetEngine().System<Roster<Camera>>().Members()) {
        // The >= lets the later of two equals win, so the result depends on the roster's order.
        if (main == nullptr || camera->Priority >= main->Priority) {
            main = camera;
        }
    }
    return main;
}

Vec2 Camera::HalfExtents() const {
    const Vec2 screen = ScreenSize();
    const float aspect = screen.x / screen.y;
    // With NarrowestAspect 0.6 on a screen of aspect 0.5, the height grows by 1.2, and the width,
    // 1.2 * 0.5, matches that of 0.6.
    float vertical = std::tan(glm::radians(FieldOfView) / 2) * std::max(1.0F, NarrowestAspect / aspect);
    if (WidestAspect > 0 && aspect > WidestAspect) {
        vertical *= WidestAspect / aspect;
    }
    return {vertical * aspect, vertical};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtents() * NearPlane;
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearPlane, FarPlane) * view;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // A point level with the camera has no projection and lands mid-screen. Behind the camera z is
    // negative and the position comes out mirrored, so callers need to look at z.
    const Vec2 centered = seen.z == 0 ? Vec2(0) : Vec2(seen) / (HalfExtents() * seen.z);
    return {(centered + 1.0F) * 0.5F * ScreenSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float depth) const {
    const Vec2 centered = pixel / ScreenSize() * 2.0F - 1.0F;
    return Object().Position() + Object().Rotation() * (Vec3(centered * HalfExtents(), 1) * depth);
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec3 origin = Object().Position();
    return {origin, glm::normalize(ScreenToWorld(pixel, FarPlane) - origin)};
}

void Camera::OnEnable() {
    GetEngine().System<Roster<Camera>>().Join(this);
}

void Camera::OnDisable() {
    GetEngine().System<Roster<Camera>>().Leave(this);
}

} // namespace tarnwick::engine
