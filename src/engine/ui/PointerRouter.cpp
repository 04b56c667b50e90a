/*
 * Carries each press from touch to release. Begin records it and tells the handlers; Follow then
 * matches presses to fingers by number, moves them and ends those that are over. Within a frame
 * Follow has to come before Begin, because it takes a finger still marked as Down for a new one
 * and would end the fresh press. A press belongs to its receiver until a drag starts, and from
 * then on to the drag handler alone.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/Engine.h"
#include "engine/input/Gestures.h"
#include "engine/ui/UISystem.h"

namespace tarnwick::engine {

namespace {

using Message = void (IPointerHandler::*)(const PointerEvent&);

// Looks up the receiver and its components anew on each round, so the walk stops once the object
// is gone and also reaches components added meanwhile.
void Send(const Handle<SceneObject>& receiver, Message message, const PointerEvent& event) {
    // A handler may destroy the object, or add to its components.
    for (std::size_t at = 0; receiver && at < receiver->Components().size(); ++at) {
        Component& component = *receiver->Components()[at];
        auto* handler = dynamic_cast<IPointerHandler*>(&component);
        if (handler != nullptr && component.IsEnabled()) {
            Engine::Current().Invoke(component.Name(), [&] { (handler->*message)(event); });
        }
    }
}

template <class Call> void Tell(const Handle<IDragHandler>& handler, Call call) {
    if (handler) {
        Engine::Current().Invoke("A drag", [&] { call(*handler); });
    }
}

bool IsOver(const Handle<SceneObject>& receiver, Vec2 pixel) {
    return receiver && UISystem::Current().HitTest(pixel).receiver == receiver;
}

} // namespace

void PointerRouter::Begin(const Finger& finger, const TouchHit& hit) {
    // A drag handler follows one finger at a time; a second finger on the same list still presses
    // its receiver, but does not drag.
    const bool grabbed =
        std::ranges::any_of(presses, [&](const Press& other) { return other.dragHandler == hit.dragHandler; });
    const Press press{finger.Id, {finger.ScreenPosition}, hit.receiver, grabbed ? nullptr : hit.dragHandler};
    presses.push_back(press);
    Tell(press.dragHandler, [&](IDragHandler& handler) { handler.OnGrab(press.event); });
    Send(press.receiver, &IPointerHandler::OnPointerDown, press.event);
}

void PointerRouter::Follow(const std::vector<Finger>& fingers, float dragThreshold) {
    for (auto press = presses.begin(); press != presses.end();) {
        const auto finger = std::ranges::find(fingers, press->finger, &Finger::Id);
        // A finger that has only now gone down is a new one with an old number.
        const bool lost = finger == fingers.end() || finger->Cancelled || finger->Down;
        if (!lost) {
            // Moving comes before ending, so the position where the finger was lifted decides
            // about the click.
            Move(*press, *finger, dragThreshold);
        }
        if (lost || finger->Up) {
            End(*press, !lost);
            press = presses.erase(press);
        } else {
            ++press;
        }
    }
}

void PointerRouter::Move(Press& press, const Finger& finger, float dragThreshold) {
    const bool moved = press.event.position != finger.ScreenPosition;
    press.event.position = finger.ScreenPosition;
    if (press.dragHandler && glm::distance(finger.ScreenPosition, finger.StartScreenPosition) > dragThreshold) {
        press.dragging = true;
        // Emptying the receiver makes this happen once and rules out a later exit, up or click.
        // The drag goes on even if the finger returns within the threshold.
        Send(std::exchange(press.receiver, nullptr), &IPointerHandler::OnPointerUp, press.event);
    }
    if (press.dragging) {
        Tell(press.dragHandler, [&](IDragHandler& handler) { handler.OnDrag(press.event); });
    } else if (moved && press.inside && !IsOver(press.receiver, finger.ScreenPosition)) {
        // Never set back, so the exit is sent once. A finger that slides back can still click, as
        // End tests the position anew.
        press.inside = false;
        Send(press.receiver, &IPointerHandler::OnPointerExit, press.event);
    }
}

void PointerRouter::End(const Press& press, bool lifted) {
    // Tested before any handler runs, since those may move or destroy what lies under the finger.
    const bool clicked = lifted && IsOver(press.receiver, press.event.position);
    Tell(press.dragHandler, [](IDragHandler& handler) { handler.OnRelease(); });
    Send(press.receiver, &IPointerHandler::OnPointerUp, press.event);
    if (clicked) {
        Send(press.receiver, &IPointerHandler::OnPointerClick, press.event);
    }
}

} // namespace tarnwick::engine
