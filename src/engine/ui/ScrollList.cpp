/*
 * Moves a content rectangle within this widget's own by finger, fling and spring. OnGrab stops the
 * motion, OnDrag moves the content and tracks the finger's speed, and OnRelease leaves that speed
 * to OnFrame, which lets it decay and draws the content back from beyond an end. Offsets change
 * through MoveTo, which keeps `offset` and the content's anchored y equal.
 */
#include "engine/ui/ScrollList.h"

#include "engine/Engine.h"

namespace tarnwick::engine {

namespace {

/// Rates of decay, for each second.
constexpr float FRICTION = 2.5F;
constexpr float BRAKING = 30;
constexpr float SPRING = 14;
constexpr float SPEED_MEMORY = 25;

/// Beyond an end the content follows only this share of the finger's way.
constexpr float GIVE = 0.35F;
/// In units a second, and in units.
constexpr float LEAST_SPEED = 15;
constexpr float LEAST_OVERSHOOT = 0.5F;

} // namespace

void ScrollList::Fields(core::FieldTable& fields) {
    fields.Required("content", content);
}

float ScrollList::MaxOffset() const {
    // A content of 500 in a window of 300 gives 200; one shorter than the window gives 0.
    return std::max(0.0F, content->LocalRect().Size().y - GetRect().LocalRect().Size().y);
}

void ScrollList::ScrollTo(float newOffset) {
    speed = 0;
    MoveTo(std::clamp(newOffset, 0.0F, MaxOffset()));
}

void ScrollList::OnGrab(const PointerEvent& /*event*/) {
    held = true;
    speed = 0;
}

void ScrollList::OnDrag(const PointerEvent& event) {
    const auto point = GetRect().ScreenToLocal(event.position);
    if (!point) {
        return;
    }
    // The first drag after a grab has no earlier point, so its way is 0 and the content does not
    // jump.
    const float way = (point->y - fingerY.value_or(point->y)) * (Overshoot() != 0 ? GIVE : 1);
    fingerY = point->y;
    MoveTo(offset + way);
    if (const float seconds = GetEngine().Time.RealDeltaTime; seconds > 0) {
        // The weight follows the frame's length, so that smoothing hardly depends on the frame
        // rate: after 0.02 s, exp(-0.5) or about 61% of the old speed remains.
        speed = glm::mix(way / seconds, speed, std::exp(-SPEED_MEMORY * seconds));
    }
}

void ScrollList::OnRelease() {
    held = false;
    fingerY.reset();
}

void ScrollList::OnLoaded() {
    GetRect().Clips = true;
}

void ScrollList::OnEnable() {
    speed = 0;
    MoveTo(0);
}

void ScrollList::OnFrame() {
    if (held || (speed == 0 && offset == 0)) {
        return;
    }
    const float seconds = GetEngine().Time.RealDeltaTime;
    const float overshoot = Overshoot();
    speed = std::abs(speed) < LEAST_SPEED ? 0 : speed * std::exp(-(overshoot != 0 ? BRAKING : FRICTION) * seconds);
    const float left = std::abs(overshoot) < LEAST_OVERSHOOT ? 0 : overshoot * std::exp(-SPRING * seconds);
    // `offset - overshoot` is the nearer end. At 210 with a maximum of 200, the overshoot of 10
    // shrinks to about 5 in 0.05 s, giving 205 plus the way of the remaining speed.
    MoveTo(offset - overshoot + left + speed * seconds);
}

float ScrollList::Overshoot() const {
    return offset - std::clamp(offset, 0.0F, MaxOffset());
}

void ScrollList::MoveTo(float newOffset) {
    offset = newOffset;
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

} // namespace tarnwick::engine
