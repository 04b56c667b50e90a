#include "raid/figure/DoorstepBadge.h"

#include "engine/camera/Camera.h"
#include "raid/figure/BadgeLayout.h"

namespace tarnwick::vyk {

namespace {

bool CoversAnother(const NumberBadge& badge, const engine::Transform& eye) {
    const float depth = badge.Depth(eye);
    const engine::Rect own = badge.Area(eye, depth, {});
    return std::ranges::any_of(NumberBadge::All(), [&](const NumberBadge* other) {
        const engine::Rect area = other->Area(eye, depth, other->WantedArrangement());
        const engine::Vec2 shared = glm::min(own.max, area.max) - glm::max(own.min, area.min);
        return other != &badge && shared.x > 0 && shared.y > 0;
    });
}

} // namespace

void DoorstepBadge::OnFrame() {
    const auto camera = engine::Camera::Main();
    bool givesWay = false;
    if (camera && !Object().GetComponentInParents<BadgeLayout>()) {
        NumberBadge& badge = *Object().GetComponent<NumberBadge>();
        givesWay = CoversAnother(badge, camera->Object());
        badge.Arrange({.offset = {0, givesWay ? -drop : 0}});
    }
    if (tail->IsActiveSelf() == givesWay) {
        tail->SetActive(!givesWay);
    }
}

} // namespace tarnwick::vyk
