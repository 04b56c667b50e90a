#include "raid/figure/NumberBadge.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "raid/camera/Facing.h"

namespace tarnwick::vyk {

void NumberBadge::Fields(core::FieldTable& fields) {
    fields.Required("marker", marker)("fadeAngles", fadeAngles);
}

void NumberBadge::OnLoaded() {
    canvas = Object().GetComponent<engine::RectTransform>();
    anchor = {0, Object().Parent()->ToLocal(marker->Position()).y, 0};
    unitScale = Object().LocalScale().x;
}

engine::Vec2 NumberBadge::FullSize() const {
    return canvas->PlacedRect().Size() * (unitScale * presence * Object().Parent()->WorldScale().x);
}

void NumberBadge::Arrange(float lift, float fit) {
    wanted = {lift, fit};
}

void NumberBadge::Pulse() {
    engine::tween::Value(this, 1.35F, 1.0F, 0.35F, [this](float value) { swell = value; }).Play();
}

void NumberBadge::OnFrame() {
    constexpr float GLIDE_SECONDS = 0.05F;
    if (const auto camera = engine::Camera::Main()) {
        const float angle = AngleFromFront(*Object().Parent(), camera->Object().Position());
        presence = 1 - glm::smoothstep(fadeAngles.x, fadeAngles.y, angle);
    }
    const float share = std::exchange(isPlaced, true) ? 1 - std::exp(-GetEngine().Time.DeltaTime / GLIDE_SECONDS) : 1;
    shown = glm::mix(shown, wanted, share);
    Object().SetLocalPosition(anchor + engine::UP * shown.x);
    Object().SetLocalScale(engine::Vec3(unitScale * presence * swell * shown.y));
}

} // namespace tarnwick::vyk
