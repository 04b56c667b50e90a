/*
 * Lays out a floor's number badges anew each frame, in a plane before the camera. The badges whose
 * figures are not hidden become slots sorted from right to left, and the later steps rely on that
 * order. If nudging sideways keeps them near enough to their figures they stay in one row at full
 * size, else the odd slots form an upper row. The size then shrinks in rounds until the badges fit
 * under the ceiling or reach the least fit, and each badge is told its offset and size.
 */
#include "raid/figure/BadgeLayout.h"

#include "engine/camera/Camera.h"

namespace tarnwick::vyk {

void BadgeLayout::OnFrame() {
    // Each round shrinks the badges by at most half.
    constexpr int ROUNDS = 4;
    const auto camera = engine::Camera::Main();
    if (!camera) {
        return;
    }
    // Searching the children is kept to frames after a change in the tree. The flag starts out
    // true, so the first frame with a camera fills the lists.
    if (std::exchange(isListStale, false)) {
        badges = Object().GetComponentsInChildren<NumberBadge>();
        pillars.Collect(Object(), pillarPrefix);
    }
    CollectSlots(camera->Object());
    HideCrowdedSideBadges();

    const bool isOneRow = NudgeApart();
    float fit = isOneRow ? 1 : FitOfTwoRows();
    std::vector<engine::Vec2> offsets = Offsets(isOneRow, fit);
    for (int round = 0; round < ROUNDS && fit > leastFit; ++round) {
        const float headroom = Headroom(offsets, fit);
        if (headroom >= 1) {
            break;
        }
        // One round at most halves the size and does not go below leastFit. With a fit of 1 and a
        // leastFit of 0.6, a headroom of 0.8 gives 0.8, and one of 0.3 gives 0.6. Two rows that
        // start out below leastFit skip the loop and keep their fit.
        fit = std::max(fit * std::max(headroom, 0.5F), std::min(fit, leastFit));
        offsets = Offsets(isOneRow, fit);
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index].badge->Arrange({offsets[index], fit});
    }
}

// The figure's own place tells which pillars stand before it, so that the one at the far side of the room never does.
bool BadgeLayout::IsHidden(NumberBadge& badge, const engine::Transform& eye, float depth) const {
    const float figureDepth = eye.ToLocal(badge.Object().Parent()->Position()).z;
    return pillars.HiddenShare(eye, badge.FigureCut(eye, depth), depth, figureDepth) > hidingShare;
}

void BadgeLayout::CollectSlots(const engine::Transform& eye) {
    slots.clear();
    if (badges.empty()) {
        return;
    }
    // The first badge's depth serves for all, so that their areas lie in one plane and can be
    // compared.
    const float depth = badges.front()->Depth(eye);
    const float ceilingLevel = Object().ToWorld(engine::UP * ceiling).y;
    for (const auto& badge : badges) {
        if (IsHidden(*badge, eye, depth)) {
            badge->Vanish();
        } else if (const engine::Rect area = badge->Area(eye, depth, {}); area.Size().x > 0) {
            engine::Vec3 overFigure = badge->Object().Parent()->Position();
            overFigure.y = ceilingLevel;
            const engine::Vec3 seen = eye.ToLocal(overFigure);
            // The ceiling is brought into the same plane: a height of 3 seen at 12 becomes 2.5 at
            // a depth of 10.
            slots.push_back({badge.Get(),
                             {area.Center().x, area.min.y},
                             area.Size(),
                             0,
                             badge->FigureArea(eye, depth),
                             seen.y * depth / std::max(seen.z, 1.0F)});
        }
    }
    std::ranges::sort(slots, std::greater(), [](const Slot& slot) { return slot.foot.x; });
}

void BadgeLayout::HideCrowdedSideBadges() {
    const auto isAtTheSide = [this](const Slot& slot) { return slot.badge->ViewAngle() > frontAngle; };
    // Nothing gives way while two rows fit at full size, or when all are at the side, which would
    // leave the floor without numbers.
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
    // Parting one pair can press a badge onto its next neighbour, hence the rounds. Two badges 2
    // wide with a gap of 0.2 and feet 1.8 apart overlap by 0.4, so each moves by 0.2.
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
    // Neighbours in a row are two slots apart, so fewer than three slots give 1. Feet 1.5 apart
    // under badges 2 wide with a gap of 0.2 give 1.5 / 2.2, about 0.68.
    for (std::size_t index = 2; index < slots.size(); ++index) {
        const Slot& left = slots[index];
        const Slot& right = slots[index - 2];
        fit = std::min(fit, (right.foot.x - left.foot.x) / ((right.size.x + left.size.x) / 2 + gap));
    }
    return fit;
}

std::vector<engine::Vec2> BadgeLayout::Offsets(bool isOneRow, float fit) const {
    std::vector<engine::Vec2> offsets(slots.size());
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const float nudge = isOneRow ? slots[index].nudge : 0;
        offsets[index] = {nudge, ClearanceOf(slots[index], nudge, fit)};
    }
    // The lower row, at the even indexes, must have its offsets first, as LiftOf reads them to put
    // the upper row above it.
    for (std::size_t index = 1; !isOneRow && index < slots.size(); index += 2) {
        offsets[index].y = std::max(offsets[index].y, LiftOf(slots[index], fit, offsets));
    }
    return offsets;
}

float BadgeLayout::LiftOf(const Slot& upper, float fit, const std::vector<engine::Vec2>& offsets) const {
    float lift = 0;
    for (std::size_t index = 0; index < slots.size(); index += 2) {
        const Slot& lower = slots[index];
        if (std::abs(lower.foot.x - upper.foot.x) < (lower.size.x + upper.size.x) / 2 * fit + gap) {
            lift = std::max(lift, lower.foot.y + offsets[index].y + lower.size.y * fit + rowGap - upper.foot.y);
        }
    }
    return lift;
}

float BadgeLayout::ClearanceOf(const Slot& slot, float nudge, float fit) const {
    const float middle = slot.foot.x + nudge;
    const float halfWidth = slot.size.x * fit / 2 + gap;
    float lift = 0;
    for (const Slot& other : slots) {
        const bool covers = other.body.Size().x > 0 && other.body.min.x < middle + halfWidth &&
                            other.body.max.x > middle - halfWidth && other.body.max.y + rowGap > slot.foot.y;
        // The slot is told from the others by its address, so callers must pass an element of
        // slots and not a copy.
        if (&other != &slot && covers) {
            lift = std::max(lift, other.body.max.y + rowGap - slot.foot.y);
        }
    }
    return lift;
}

float BadgeLayout::Headroom(const std::vector<engine::Vec2>& offsets, float fit) const {
    float headroom = 1;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const Slot& slot = slots[index];
        // The room over the foot divided by the height of the badge: 0.6 of room for a badge 0.8
        // high gives 0.75. It turns negative when the foot is above the ceiling, and OnFrame then
        // halves the size.
        headroom = std::min(headroom, (slot.ceiling - slot.foot.y - offsets[index].y) / (slot.size.y * fit));
    }
    return headroom;
}

} // namespace tarnwick::vyk
