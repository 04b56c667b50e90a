#pragma once

#include "framework/model/BaseModelService.h"
#include "framework/timedevent/TimedEventFactory.h"

namespace tarnwick::code {

/// Runs the scheduled timers, newest first, on a clock that the application advances. A timer that finishes or is
/// cancelled leaves both stores, so handles to it turn empty. A callback may schedule and cancel any timer.
class TimedEventService : public BaseModelService<TimedEventModelFactory> {
public:
    using BaseModelService::BaseModelService;
    using BaseModelService::Create;

    /// Sets the clock, and reports each period and finish that was missed. Raises no tick.
    void SetCurrentTime(core::DateTime time);

    /// Stores a timer that starts now but is not yet scheduled. A period of zero makes a countdown.
    core::Handle<SimpleTimedEvent> Create(core::TimeSpan duration, core::TimeSpan period);

    /// Ignores an empty timer or callback. The callbacks live as long as the timer: core::Guard any that holds `this`.
    void ScheduleEvent(const core::Handle<SimpleTimedEvent>& timedEvent, core::Action onTick, core::Action onPeriod,
                       core::Action onFinish);

    /// Ends a scheduled timer without a callback; does nothing for any other.
    void CancelEvent(const core::Handle<SimpleTimedEvent>& timedEvent);

    /// Advances the clock. A timer reports at most one period, however long the step.
    void Tick(core::TimeSpan timeDelta);

    /// Takes effect at the timer's next period end, or at the next SetCurrentTime.
    void AddTimeToEvent(const core::Handle<SimpleTimedEvent>& timedEvent, core::TimeSpan timeToAdd);

private:
    using Model = core::Handle<TimedEventModel>;

    std::vector<Model> NewestFirst();
    void StopOrRenewEvent(const Model& model);
    void StopEvent(const Model& model);
    void CheckMissedEvents(const Model& model);
    void CheckMissedNonPeriodicEvent(const Model& model, core::TimeSpan realElapsed);
    void CheckMissedPeriodicEvent(const Model& model, core::TimeSpan realElapsed);

    std::vector<Model> schedule;
    core::DateTime currentTime;
};

} // namespace tarnwick::code
