#include "raid/figure/BadgeLayout.h"

#include "engine/camera/Camera.h"

namespace tarnwick::vyk {

void BadgeLayout::OnFrame() {
    const auto camera = engine::Camera::Main();
    if (!camera) {
        return;
    }
    if (std::exchange(isListStale, false)) {
        badges = Object().GetComponentsInChildren<NumberBadge>();
    }
    CollectSlots(camera->Object().Rotation());
    const float fit = FitOfRows();
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index].badge->Arrange(index % 2 == 0 ? 0 : LiftOf(index, fit), fit);
    }
}

void BadgeLayout::CollectSlots(const engine::Quat& cameraRotation) {
    slots.clear();
    for (const auto& badge : badges) {
        if (const engine::Vec2 size = badge->FullSize(); size.x > 0) {
            slots.push_back({badge.Get(), glm::conjugate(cameraRotation) * badge->Anchor(), size});
        }
    }
    std::ranges::sort(slots, std::greater(), [](const Slot& slot) { return slot.foot.x; });
}

float BadgeLayout::FitOfRows() const {
    float fit = 1;
    for (std::size_t index = 2; index < slots.size(); ++index) {
        const Slot& left = slots[index];
        const Slot& right = slots[index - 2];
        fit = std::min(fit, (right.foot.x - left.foot.x) / ((right.size.x + left.size.x) / 2 + gap.x));
    }
    return fit;
}

float BadgeLayout::LiftOf(std::size_t index, float fit) const {
    const Slot& upper = slots[index];
    float lift = 0;
    for (std::size_t other = 0; other < slots.size(); other += 2) {
        const Slot& lower = slots[other];
        if (std::abs(lower.foot.x - upper.foot.x) < (lower.size.x + upper.size.x) / 2 * fit + gap.x) {
            lift = std::max(lift, lower.foot.y + lower.size.y * fit + gap.y - upper.foot.y);
        }
    }
    return lift;
}

} // namespace tarnwick::vyk
