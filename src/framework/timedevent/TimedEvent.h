#pragma once

#include "core/Signal.h"
#include "core/Time.h"
#include "framework/model/BaseModel.h"

#include <string>

namespace tarnwick::code {

/// A countdown, or a periodic timer when it has a period. Times are UTC.
class SimpleTimedEvent : public BaseEntity {
public:
    using BaseEntity::BaseEntity;

    bool IsPeriodic() const { return Period.Ticks != 0; }
    std::string ToString() const;

    core::DateTime StartTime;
    core::TimeSpan Duration;
    core::TimeSpan TimeElapsed;

    /// Until the end of the period or countdown, plus one second, so that a display never rests on zero.
    core::TimeSpan TimeLeft;
    core::TimeSpan Period;
};

/// A timer while it is scheduled.
class TimedEventModel : public BaseModel<SimpleTimedEvent> {
public:
    using BaseModel::BaseModel;

    core::Signal<> OnTickAction;
    core::Signal<> OnPeriodAction;
    core::Signal<> OnFinishAction;
};

} // namespace tarnwick::code
