#pragma once

#include "engine/device/DeviceEvent.h"

#include <deque>
#include <span>

namespace tarnwick::engine {

class Camera;

/// One touch as it stands in this frame. Positions are in pixels from the bottom left corner.
struct Finger {
    Vec2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }

    std::int64_t Id = 0;
    Vec2 ScreenPosition{0};
    Vec2 LastScreenPosition{0};
    Vec2 StartScreenPosition{0};
    /// The way since it went down, scaled so that a stroke measures the same on every screen density.
    Vec2 SwipeScaledDelta{0};
    /// Real seconds since it went down.
    float Age = 0;
    /// It went down in this frame; it is never lifted in the same one.
    bool Down = false;
    /// It was lifted in this frame, which is its last.
    bool Up = false;
    /// It is on the screen.
    bool Held = false;
    /// The lift ended a quick stroke.
    bool Swipe = false;
    /// The system took the touch away: this is its last frame, and it is neither held nor lifted.
    bool Cancelled = false;
    bool StartedOverUI = false;
};

/// Turns the device's touches into fingers; a system of the engine.
class Gestures {
public:
    /// Every finger of this frame, in the order of touching down.
    const std::vector<Finger>& Fingers() const { return fingers; }

    /// The fingers that are the scene's: those that did not start over the UI.
    std::vector<Finger> SceneFingers() const;

    /// How far the fingers' centre moved in this frame, in pixels.
    static Vec2 ScreenDelta(std::span<const Finger> group);
    /// The same in the world, at that depth in front of the camera.
    static Vec3 WorldDelta(std::span<const Finger> group, float depth, const Camera& camera);

    void Update(const std::vector<DeviceEvent>& events);
    void CancelAll();
    void MarkStartedOverUI(std::int64_t fingerId);

private:
    /// False when the touch has to wait for the next frame.
    bool Apply(const TouchEvent& touch);

    std::vector<Finger> fingers;
    std::deque<TouchEvent> pending;
};

} // namespace tarnwick::engine
