#pragma once

#include "engine/math/Math.h"

namespace tarnwick::engine {

struct PointerEvent {
    /// In pixels from the bottom left corner.
    Vec2 position{0};
};

/// A component that hears of the touches on its object's UI, and on the UI below it that nobody nearer takes.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The touch is over for this object: the finger was lifted, was taken away, or began to drag a list.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The finger slid off while it was held.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// Down and up on the same object, with no drag between.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// A component that follows the fingers that drag on its object's UI, or on the UI below it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// A finger went down, and may yet drag.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    /// Every frame, from when the finger has passed the drag threshold.
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// Ends every grab.
    virtual void OnRelease() {}
};

} // namespace tarnwick::engine
