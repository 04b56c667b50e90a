/*
 * Advances a clock and the timers scheduled on it, and turns elapsed time into tick, period and
 * finish callbacks. Tick counts each timer down, while SetCurrentTime works out from StartTime
 * what a timer missed. Both walk the copy that NewestFirst returns, because a callback may
 * schedule or cancel timers during a pass; for the same reason a model is tested again after a
 * callback before it is used. TimeLeft of a scheduled timer carries one second of padding, so it
 * is due once less than ONE_SECOND remains.
 */
#include "framework/timedevent/TimedEventService.h"

#include "framework/log/Log.h"
#include "framework/log/TextForm.h"

#include <algorithm>

namespace tarnwick::code {

namespace {

constexpr std::string_view PREFIX = LogPrefix::TIMED_EVENTS;
constexpr core::TimeSpan ONE_SECOND{core::TimeSpan::TICKS_PER_SECOND};

// Counts to the end of the current period or to Duration, whichever is nearer, plus the padding.
// With a Period of 3 s, a Duration of 10 s and 4 s elapsed, the end is 3 * (1 + 1) = 6 s and
// TimeLeft is 6 - 4 + 1 = 3 s.
void CalculateTimeLeftForEvent(SimpleTimedEvent& timer) {
    Log::log(PREFIX, "CalculateTimeLeftForEvent {}", TextOf(timer));
    core::TimeSpan end = timer.Duration;
    if (timer.IsPeriodic()) {
        end = std::min(end, timer.Period * (timer.TimeElapsed.Ticks / timer.Period.Ticks + 1));
    }
    timer.TimeLeft = end - timer.TimeElapsed + ONE_SECOND;
    Log::log(PREFIX, "New time left = {}", TextOf(timer.TimeLeft));
}

bool IsTimeLeftInEvent(const SimpleTimedEvent& timer) {
    const bool timeLeft = timer.TimeLeft >= ONE_SECOND;
    Log::log(PREFIX, "IsTimeLeftInEvent = {}", timeLeft);
    return timeLeft;
}

bool IsEventFinished(const SimpleTimedEvent& timer) {
    const bool finished = timer.TimeElapsed >= timer.Duration;
    Log::log(PREFIX, "IsEventFinished = {}", finished);
    return finished;
}

void Listen(const TimedEventModel& model, core::Signal<>& hook, core::Action callback) {
    if (callback) {
        hook.Subscribe(&model, std::move(callback));
    }
}

} // namespace

void TimedEventService::SetCurrentTime(core::DateTime time) {
    // The clock moves first, since CheckMissedEvents measures against it.
    currentTime = time;
    Log::log(PREFIX, "SetCurrentTime {}", TextOf(time));
    for (const Model& model : NewestFirst()) {
        if (model) {
            CheckMissedEvents(model);
        }
    }
}

core::Handle<SimpleTimedEvent> TimedEventService::Create(core::TimeSpan duration, core::TimeSpan period) {
    auto timer = ModelFactory->EntityFactory->Create();
    Log::log(PREFIX, "Create TimedEvent at UTC Time {} and service time {}", TextOf(Log::UtcNow()),
             TextOf(currentTime));
    timer->StartTime = currentTime;
    timer->Duration = duration;
    timer->Period = period;
    // Has no padding yet: ScheduleEvent works it out again.
    timer->TimeLeft = timer->IsPeriodic() ? period : duration;
    Log::log(PREFIX, "Created timedEvent: {}", TextOf(*timer));
    return timer;
}

void TimedEventService::ScheduleEvent(const core::Handle<SimpleTimedEvent>& timedEvent, core::Action onTick,
                                      core::Action onPeriod, core::Action onFinish) {
    if (!timedEvent) {
        return;
    }
    const Model model = Create(timedEvent);
    Listen(*model, model->OnTickAction, std::move(onTick));
    Listen(*model, model->OnPeriodAction, std::move(onPeriod));
    Listen(*model, model->OnFinishAction, std::move(onFinish));
    CalculateTimeLeftForEvent(*timedEvent);
    schedule.push_back(model);
    Log::log(PREFIX, "Scheduled timedEvent: {}", TextOf(*timedEvent));
}

void TimedEventService::CancelEvent(const core::Handle<SimpleTimedEvent>& timedEvent) {
    // A removed timer leaves an empty handle in the schedule until the next NewestFirst, so the
    // model is tested before its Entity is read.
    const auto runsIt = [&](const Model& model) { return model && model->Entity == timedEvent; };
    if (timedEvent && std::ranges::any_of(schedule, runsIt)) {
        Log::log(PREFIX, "Cancelled timedEvent: {}", TextOf(*timedEvent));
        ModelFactory->Remove(timedEvent->Id);
    }
}

void TimedEventService::Tick(core::TimeSpan timeDelta) {
    currentTime += timeDelta;
    Log::log(PREFIX, "TimedEventService Tick at {}, delta {}", TextOf(currentTime), TextOf(timeDelta));
    for (const Model& model : NewestFirst()) {
        if (!model) {
            continue;
        }
        SimpleTimedEvent& timer = *model->Entity;
        timer.TimeLeft -= timeDelta;
        timer.TimeElapsed += timeDelta;
        Log::log(PREFIX, "Timer Tick for timedEvent: {}", TextOf(timer));
        // A countdown of 10 s is scheduled with 11 s left: at 10 s elapsed exactly 1 s remains and
        // it still ticks, and the next step of time finishes it.
        if (IsTimeLeftInEvent(timer)) {
            model->OnTickAction();
        } else {
            Log::log(PREFIX, "Timed event has no time left: {}", TextOf(timer));
            StopOrRenewEvent(model);
        }
    }
}

void TimedEventService::AddTimeToEvent(const core::Handle<SimpleTimedEvent>& timedEvent, core::TimeSpan timeToAdd) {
    timedEvent->Duration += timeToAdd;
}

// Drops the emptied handles, then copies the rest in reverse. A timer that a callback schedules
// joins only the member list, so it is first visited in the next pass.
std::vector<TimedEventService::Model> TimedEventService::NewestFirst() {
    std::erase_if(schedule, [](const Model& model) { return !model || !model->Entity; });
    return {schedule.rbegin(), schedule.rend()};
}

void TimedEventService::StopOrRenewEvent(const Model& model) {
    Log::log(PREFIX, "StopOrRenewEvent {}", TextOf(*model->Entity));
    if (model->Entity->IsPeriodic()) {
        model->OnPeriodAction();
        // The period callback may have cancelled the timer, or added time that keeps it going.
        if (model && !IsEventFinished(*model->Entity)) {
            CalculateTimeLeftForEvent(*model->Entity);
            model->OnTickAction();
            return;
        }
    }
    StopEvent(model);
}

void TimedEventService::StopEvent(const Model& model) {
    // Any callback up to and including this one may have cancelled the timer.
    if (model) {
        // Runs before the removal, so the callback can still read the timer.
        model->OnFinishAction();
    }
    if (model) {
        Log::log(PREFIX, "Stopped timedEvent: {}", TextOf(*model->Entity));
        ModelFactory->Remove(model->Id());
    }
}

void TimedEventService::CheckMissedEvents(const Model& model) {
    Log::log(PREFIX, "CheckMissedEvents for {}", TextOf(*model->Entity));
    const core::TimeSpan realElapsed = currentTime - model->Entity->StartTime;
    if (realElapsed.Ticks <= 0) {
        return;
    }
    if (model->Entity->IsPeriodic()) {
        // Held to Duration so that periods past the end are not reported: for 10 s periods in a 30
        // s timer, 95 s of real time give 3 periods, not 9.
        CheckMissedPeriodicEvent(model, std::min(realElapsed, model->Entity->Duration));
    } else {
        CheckMissedNonPeriodicEvent(model, realElapsed);
    }
}

void TimedEventService::CheckMissedNonPeriodicEvent(const Model& model, core::TimeSpan realElapsed) {
    SimpleTimedEvent& timer = *model->Entity;
    if (realElapsed >= timer.Duration) {
        StopEvent(model);
    } else {
        timer.TimeElapsed = realElapsed;
        CalculateTimeLeftForEvent(timer);
    }
}

void TimedEventService::CheckMissedPeriodicEvent(const Model& model, core::TimeSpan realElapsed) {
    const auto timer = model->Entity;
    // A tick that lands exactly on the end of a period leaves the timer its second of padding and the period unpaid,
    // for the next tick to pay. Counting that period as paid would lose it.
    const std::int64_t unpaid = timer->TimeLeft <= ONE_SECOND ? 1 : 0;
    // The timer is brought up to date before the callbacks run, so they see its present state.
    const core::TimeSpan oldElapsed = std::exchange(timer->TimeElapsed, realElapsed);
    CalculateTimeLeftForEvent(*timer);
    const std::int64_t paid = oldElapsed.Ticks / timer->Period.Ticks - unpaid;
    // If a tick landed exactly on 10 s with 10 s periods, unpaid is 1 and paid is 10 / 10 - 1 = 0;
    // at 35 s, 3 - 0 = 3 periods are missed.
    const std::int64_t missed = realElapsed.Ticks / timer->Period.Ticks - paid;
    Log::log(PREFIX, "Periodical timedEvent {} has {} finished period(s)!", timer->Id, missed);
    for (std::int64_t period = 0; period < missed && model; ++period) {
        Log::log(PREFIX, "Calling missed onPeriodAction for timedEvent {}", TextOf(*timer));
        model->OnPeriodAction();
    }
    if (model && realElapsed >= timer->Duration) {
        StopEvent(model);
    }
}

} // namespace tarnwick::code
