/*
 * Keeps a text in step with a timed event by subscribing to its tick, period and finish signals.
 * Init can be called again at any time to change the event, and subclasses decide what happens at
 * the finish.
 */
#include "shell/ui/timer/BaseTimedEventController.h"

#include "engine/ui/Text.h"
#include "framework/formatter/DateTimeFormatter.h"
#include "framework/timedevent/TimedEvent.h"

namespace tarnwick::vyk {

void BaseTimedEventController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields("text", text);
}

void BaseTimedEventController::Init(const core::Handle<code::TimedEventModel>& timedEvent) {
    // Must come before theEvent is replaced, or the old event would go on calling this display.
    StopFollowing();
    theEvent = timedEvent;
    if (theEvent) {
        theEvent->OnTickAction.Subscribe(this, &BaseTimedEventController::OnTimedEventTickAction);
        theEvent->OnPeriodAction.Subscribe(this, &BaseTimedEventController::OnTimedEventPeriodAction);
        theEvent->OnFinishAction.Subscribe(this, &BaseTimedEventController::OnTimedEventFinishAction);
        OnTimedEventTickAction(); // The next tick may be a second away.
    }
}

void BaseTimedEventController::OnTimedEventTickAction() {
    if (text && theEvent) {
        text->SetText(code::DateTimeFormatter::ShortFormatTimeSpan(theEvent->Entity->TimeLeft));
    }
}

// Clearing theEvent at the end makes a second call harmless, as when a scene cleanup follows Init
// with an empty timer.
void BaseTimedEventController::StopFollowing() {
    if (theEvent) {
        theEvent->OnTickAction.Unsubscribe(this);
        theEvent->OnPeriodAction.Unsubscribe(this);
        theEvent->OnFinishAction.Unsubscribe(this);
    }
    theEvent = nullptr;
}

} // namespace tarnwick::vyk
