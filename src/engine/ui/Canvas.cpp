/*
 * Places canvases and sizes their rectangles: a screen-space one is fitted to the screen, and a
 * world-space one can turn with the camera. Enabling lists the canvas with the UISystem by its
 * kind, and disabling takes it off the list of that same kind, so WorldSpace must not change in
 * between. Layout also drops the cached reach, which is measured again when next asked for.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UISystem.h"

namespace tarnwick::engine {

namespace {

/// The radius, about the object's origin, of its rectangle and all those below it, as they are when unscaled.
float ReachOf(const SceneObject& object) {
    float reach = 0;
    if (const RectTransform* rect = RectTransform::Of(object)) {
        // The farthest corner: a rectangle from (-30, -10) to (10, 40) gives (30, 40) and so a
        // radius of 50.
        reach = glm::length(glm::max(glm::abs(rect->PlacedRect().min), glm::abs(rect->PlacedRect().max)));
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = object.Child(index);
        // Adding the distance to the child's own radius covers it however it is rotated.
        reach = std::max(reach, glm::length(child.LocalPosition()) + ReachOf(child));
    }
    return reach;
}

} // namespace

void Canvas::Fields(core::FieldTable& fields) {
    RectTransform::Fields(fields);
    fields("worldSpace", WorldSpace)("sortingOrder", SortingOrder);
    fields("facesCamera", FacesCamera)("onTop", OnTop);
}

float Canvas::ScaleFactor() const {
    // At least one pixel each way, so the factor is never zero when LayOutAsRoot divides by it.
    const Vec2 scales = glm::max(UISystem::Current().GetScreen().size, 1.0F) / REFERENCE_SIZE;
    // The smaller scale makes the whole reference area fit. On 1080x1170 the factor is 0.5, and
    // the canvas becomes 2160x2340 units.
    return std::min(scales.x, scales.y);
}

void Canvas::Align() {
    SceneObject& self = Object();
    if (WorldSpace) {
        if (const auto camera = FacesCamera ? Camera::Main() : nullptr) {
            Face(camera->Object().Rotation());
        }
        return;
    }
    const Vec3 position{UISystem::Current().GetScreen().size * Pivot(), 0};
    const Vec3 scale{ScaleFactor()};
    // The transform is left untouched while it already fits.
    if (self.Position() != position || self.WorldScale() != scale) {
        const Vec3 above = self.Parent() ? self.Parent()->WorldScale() : Vec3(1);
        self.SetPosition(position);
        // The parent's scale is divided out, with a floor against division by zero.
        self.SetLocalScale(scale / glm::max(above, 1e-6F));
    }
}

void Canvas::Face(const Quat& cameraRotation) {
    constexpr float SAME_WAY = 0.9999999F;
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    if (FacesCamera && std::abs(glm::dot(Object().Rotation(), cameraRotation)) < SAME_WAY) {
        Object().SetRotation(cameraRotation);
    }
}

float Canvas::Reach() {
    // Leaves room for the pulses and punches that tweens play on its children.
    constexpr float HEADROOM = 1.5F;
    if (!reach) {
        reach = ReachOf(Object()) * HEADROOM;
    }
    return *reach;
}

void Canvas::OnEnable() {
    RectTransform::OnEnable();
    UISystem& ui = UISystem::Current();
    (WorldSpace ? ui.worldCanvases : ui.screenCanvases).Join(this);
    if (!WorldSpace) {
        Align();
    }
}

void Canvas::OnDisable() {
    UISystem& ui = UISystem::Current();
    (WorldSpace ? ui.worldCanvases : ui.screenCanvases).Leave(this);
}

void Canvas::LayOutAsRoot() {
    reach.reset();
    if (WorldSpace) {
        RectTransform::LayOutAsRoot();
    } else {
        // The scale turns units into pixels, so the size in units is the screen's divided by it.
        Align();
        Resize(UISystem::Current().GetScreen().size / ScaleFactor());
    }
}

void CanvasGroup::Fields(core::FieldTable& fields) {
    fields("alpha", Alpha)("interactable", Interactable)("blocksTouches", BlocksTouches);
}

} // namespace tarnwick::engine
