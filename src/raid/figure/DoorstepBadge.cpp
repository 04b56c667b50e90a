#include "raid/figure/DoorstepBadge.h"

#include "engine/camera/Camera.h"
#include "raid/figure/BadgeLayout.h"

namespace tarnwick::vyk {

namespace {

bool Overlap(const engine::Rect& first, const engine::Rect& second) {
    const engine::Vec2 shared = glm::min(first.max, second.max) - glm::max(first.min, second.min);
    return shared.x > 0 && shared.y > 0;
}

bool CoversAnother(const NumberBadge& badge, const engine::Transform& eye) {
    const float depth = badge.Depth(eye);
    const engine::Rect own = badge.Area(eye, depth, {});
    return std::ranges::any_of(NumberBadge::All(), [&](NumberBadge* other) {
        return other != &badge && (Overlap(own, other->Area(eye, depth, other->WantedArrangement())) ||
                                   Overlap(own, other->FigureArea(eye, depth)));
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
