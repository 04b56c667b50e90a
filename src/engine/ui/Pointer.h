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
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The finger slid off while it was held.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// Down and up on the same object, with no drag between.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

} // namespace tarnwick::engine
