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
    CollectSlots(camera->Object());
    HideCrowdedSideBadges();

    if (NudgeApart()) {
        for (const Slot& slot : slots) {
            slot.badge->Arrange({.offset = {slot.nudge, 0}});
        }
        return;
    }
    const float fit = FitOfTwoRows();
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index].badge->Arrange({{0, index % 2 == 0 ? 0 : LiftOf(slots[index], fit)}, fit});
    }
}

void BadgeLayout::CollectSlots(const engine::Transform& eye) {
    slots.clear();
    for (const auto& badge : badges) {
        if (const engine::Rect area = badge->Area(eye, badges.front()->Depth(eye), {}); area.Size().x > 0) {
            slots.push_back({badge.Get(), {area.Center().x, area.min.y}, area.Size()});
        }
    }
    std::ranges::sort(slots, std::greater(), [](const Slot& slot) { return slot.foot.x; });
}

void BadgeLayout::HideCrowdedSideBadges() {
    const auto isAtTheSide = [this](const Slot& slot) { return slot.badge->ViewAngle() > frontAngle; };
    if (FitOfTwoRows() == 1 || std::ranges::all_of(slots, isAtTheSide)) {
        return;
    }
    for (const Slot& slot : slots) {
        if (isAtTheSide(slot)) {
            slot.badge->Arrange({.fit = 0});
        }
    }
    std::erase_if(slots, isAtTheSide);
}

bool BadgeLayout::NudgeApart() {
    constexpr int ROUNDS = 12;
    for (int round = 0; round < ROUNDS; ++round) {
        for (std::size_t index = 1; index < slots.size(); ++index) {
            Slot& left = slots[index];
            Slot& right = slots[index - 1];
            const float distance = (right.foot.x + right.nudge) - (left.foot.x + left.nudge);
            const float overlap = std::max(0.0F, (left.size.x + right.size.x) / 2 + gap - distance);
            left.nudge -= overlap / 2;
            right.nudge += overlap / 2;
        }
    }
    return std::ranges::all_of(slots, [this](const Slot& slot) { return std::abs(slot.nudge) <= longestNudge; });
}

float BadgeLayout::FitOfTwoRows() const {
    float fit = 1;
    for (std::size_t index = 2; index < slots.size(); ++index) {
        const Slot& left = slots[index];
        const Slot& right = slots[index - 2];
        fit = std::min(fit, (right.foot.x - left.foot.x) / ((right.size.x + left.size.x) / 2 + gap));
    }
    return fit;
}

float BadgeLayout::LiftOf(const Slot& upper, float fit) const {
    float lift = 0;
    for (std::size_t index = 0; index < slots.size(); index += 2) {
        const Slot& lower = slots[index];
        if (std::abs(lower.foot.x - upper.foot.x) < (lower.size.x + upper.size.x) / 2 * fit + gap) {
            lift = std::max(lift, lower.foot.y + lower.size.y * fit + gap - upper.foot.y);
        }
    }
    return lift;
}

} // namespace tarnwick::vyk
