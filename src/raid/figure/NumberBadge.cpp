#include "raid/figure/NumberBadge.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Roster.h"
#include "engine/tween/Tweens.h"
#include "raid/camera/Facing.h"
#include "raid/camera/Sight.h"

namespace tarnwick::vyk {

void NumberBadge::Fields(core::FieldTable& fields) {
    fields.Required("marker", marker)("widestAngle", widestAngle);
}

void NumberBadge::OnLoaded() {
    canvas = Object().GetComponent<engine::RectTransform>();
    anchorHeight = Object().Parent()->ToLocal(marker->Position()).y;
    unitScale = Object().LocalScale().x;
}

const std::vector<NumberBadge*>& NumberBadge::All() {
    return GetEngine().System<engine::Roster<NumberBadge>>().Members();
}

// It may have been away for long, and is not drawn before it has taken its place: it grows in there.
void NumberBadge::OnEnable() {
    GetEngine().System<engine::Roster<NumberBadge>>().Join(this);
    shown.fit = 0;
    Follow(0);
}

void NumberBadge::OnDisable() {
    GetEngine().System<engine::Roster<NumberBadge>>().Leave(this);
}

engine::Rect NumberBadge::Area(const engine::Transform& eye, float depth, const Arrangement& arrangement) const {
    const engine::Vec3 seen = eye.ToLocal(Anchor());
    const float perspective = depth / std::max(seen.z, 1.0F);
    const engine::Vec2 foot = engine::Vec2(seen) + arrangement.offset;
    const float scale = IsInView() ? unitScale * arrangement.fit * Object().Parent()->WorldScale().x : 0;
    const engine::Rect own = canvas->PlacedRect();
    return {(foot + own.min * scale) * perspective, (foot + own.max * scale) * perspective};
}

engine::Rect NumberBadge::FigureArea(const engine::Transform& eye, float depth) {
    if (!FigureBounds()) {
        return {};
    }
    return SightOf(eye, *Object().Parent(), *figureBounds, depth).area;
}

engine::Rect NumberBadge::FigureCut(const engine::Transform& eye, float depth) {
    if (!FigureBounds()) {
        return {};
    }
    const engine::Bounds cut{figureBounds->center, figureBounds->halfSize * engine::Vec3(1, 1, 0)};
    return SightOf(eye, *Object().Parent(), cut, depth).area;
}

// The marker stands beside the body in the figure's model, so the model is the marker's parent.
const std::optional<engine::Bounds>& NumberBadge::FigureBounds() {
    constexpr float SHRUNK = 0.01F;
    const engine::SceneObject& figure = *Object().Parent();
    if (!figureBounds && figure.WorldScale().x > SHRUNK) {
        figureBounds = engine::MeshBounds(*marker->Parent(), figure, false).value_or(engine::Bounds{});
    }
    return figureBounds;
}

void NumberBadge::Pulse() {
    engine::tween::Value(this, 1.35F, 1.0F, 0.35F, [this](float value) { swell = value; }).Play();
}

void NumberBadge::OnFrame() {
    constexpr float GLIDE_SECONDS = 0.05F;
    Follow(1 - std::exp(-GetEngine().Time.DeltaTime / GLIDE_SECONDS));
}

void NumberBadge::Follow(float share) {
    constexpr float INVISIBLE = 0.05F;
    const auto camera = engine::Camera::Main();
    if (!camera) {
        return;
    }
    const engine::SceneObject& eye = camera->Object();
    // By the camera's direction rather than its place, so that a room shows all of its numbers or none.
    const engine::SceneObject& figure = *Object().Parent();
    viewAngle = AngleFromFront(figure, figure.Position() - eye.Forward());
    // One that is not seen has nothing to glide from.
    shown.offset = shown.fit < INVISIBLE ? wanted.offset : glm::mix(shown.offset, wanted.offset, share);
    shown.fit = glm::mix(shown.fit, IsInView() ? wanted.fit : 0, share);
    Object().SetPosition(Anchor() + eye.Rotation() * engine::Vec3(shown.offset, 0));
    Object().SetLocalScale(engine::Vec3(shown.fit < INVISIBLE ? 0 : unitScale * swell * shown.fit));
}

} // namespace tarnwick::vyk
