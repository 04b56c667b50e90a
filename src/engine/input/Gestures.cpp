#include "engine/input/Gestures.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"

namespace tarnwick::engine {

namespace {

/// Strokes are measured in the pixels of a screen of this density.
constexpr float REFERENCE_DPI = 200;
/// A swipe is at least this long, in those pixels, and takes at most this many seconds.
constexpr float SWIPE_LENGTH = 50;
constexpr float SWIPE_SECONDS = 0.25F;

Vec2 CenterOf(std::span<const Finger> group, Vec2 Finger::*position) {
    Vec2 center(0);
    for (const Finger& finger : group) {
        center += finger.*position / static_cast<float>(group.size());
    }
    return center;
}

} // namespace

std::vector<Finger> Gestures::SceneFingers() const {
    std::vector<Finger> found;
    std::ranges::copy_if(fingers, std::back_inserter(found), [](const Finger& each) { return !each.StartedOverUI; });
    return found;
}

Vec2 Gestures::ScreenDelta(std::span<const Finger> group) {
    return CenterOf(group, &Finger::ScreenPosition) - CenterOf(group, &Finger::LastScreenPosition);
}

Vec3 Gestures::WorldDelta(std::span<const Finger> group, float depth, const Camera& camera) {
    return camera.ScreenToWorld(CenterOf(group, &Finger::ScreenPosition), depth) -
           camera.ScreenToWorld(CenterOf(group, &Finger::LastScreenPosition), depth);
}

void Gestures::Update(const std::vector<DeviceEvent>& events) {
    std::erase_if(fingers, [](const Finger& finger) { return !finger.Held; });
    for (Finger& finger : fingers) {
        finger.Down = false;
        finger.LastScreenPosition = finger.ScreenPosition;
        finger.Age += Engine::Current().Time.RealDeltaTime;
    }
    for (const auto& event : events) {
        if (const auto* touch = std::get_if<TouchEvent>(&event)) {
            pending.push_back(*touch);
        }
    }
    while (!pending.empty() && Apply(pending.front())) {
        pending.pop_front();
    }
}

void Gestures::CancelAll() {
    pending.clear();
    for (const Finger& finger : fingers) {
        if (finger.Held) {
            pending.push_back({finger.Id, TouchEvent::Phase::CANCEL, finger.ScreenPosition});
        }
    }
}

void Gestures::MarkStartedOverUI(std::int64_t fingerId) {
    for (Finger& finger : fingers) {
        finger.StartedOverUI |= finger.Id == fingerId;
    }
}

bool Gestures::Apply(const TouchEvent& touch) {
    using Phase = TouchEvent::Phase;
    const auto finger = std::ranges::find(fingers, touch.finger, &Finger::Id);
    if (finger == fingers.end()) {
        if (touch.phase == Phase::DOWN) {
            fingers.push_back({.Id = touch.finger,
                               .ScreenPosition = touch.position,
                               .LastScreenPosition = touch.position,
                               .StartScreenPosition = touch.position,
                               .Down = true,
                               .Held = true});
        }
        return true;
    }
    // A frame shows one change of a finger, so that a tap quicker than a frame is still seen going down and up.
    if (finger->Down || !finger->Held) {
        return false;
    }
    finger->ScreenPosition = touch.position;
    const float scale = REFERENCE_DPI / Engine::Current().GetDevice().GetScreen().dpi;
    finger->SwipeScaledDelta = (touch.position - finger->StartScreenPosition) * scale;
    finger->Held = touch.phase == Phase::MOVE;
    finger->Up = touch.phase == Phase::UP;
    finger->Swipe = finger->Up && finger->Age <= SWIPE_SECONDS && glm::length(finger->SwipeScaledDelta) >= SWIPE_LENGTH;
    // A second touch-down means that the lift was lost: the old touch is cancelled, and the new one follows.
    finger->Cancelled = !finger->Held && !finger->Up;
    return touch.phase != Phase::DOWN;
}

} // namespace tarnwick::engine
