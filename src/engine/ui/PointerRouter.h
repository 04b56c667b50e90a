#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace tarnwick::engine {

struct Finger;

/// What a touch at some pixel meets.
struct TouchHit {
    /// The object that stops the touch; empty when there is none.
    Handle<SceneObject> object;
    /// The nearest object from there upwards that has pointer handlers, unless a canvas group makes it deaf.
    Handle<SceneObject> receiver;
    Handle<IDragHandler> dragHandler;
};

/// Follows each finger that went down on the UI, and calls the handlers under it.
class PointerRouter {
public:
    void Begin(const Finger& finger, const TouchHit& hit);
    /// A press whose finger is no longer among `fingers` ends without a click.
    void Follow(const std::vector<Finger>& fingers, float dragThreshold);

private:
    struct Press {
        std::int64_t finger = 0;
        PointerEvent event;
        Handle<SceneObject> receiver;
        Handle<IDragHandler> dragHandler;
        bool inside = true;
        bool dragging = false;
    };

    static void Move(Press& press, const Finger& finger, float dragThreshold);
    static void End(const Press& press, bool lifted);

    std::vector<Press> presses;
};

} // namespace tarnwick::engine
