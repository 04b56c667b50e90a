#include "framework/timedevent/TimedEventFactory.h"

#include <fmt/core.h>

namespace tarnwick::code {

namespace {

constexpr std::int64_t LATEST_START = 10'000 * 366 * core::TimeSpan::TICKS_PER_DAY;

bool IsPlausible(const TimedEventPersistentData& record) {
    const auto within = [](std::int64_t ticks, std::int64_t most) { return ticks >= 0 && ticks <= most; };
    const std::int64_t longest = LONGEST_TIMER.Ticks;
    return within(record.startTime, LATEST_START) && within(record.duration, longest) &&
           within(record.timeElapsed, longest) && within(record.period, longest) &&
           (record.period == 0 || record.duration / record.period <= MOST_TIMER_PERIODS);
}

/// `total` += `count` * `unit`, false when that leaves 64 bits.
bool AddTicks(std::int64_t& total, std::int64_t count, std::int64_t unit) {
    std::int64_t ticks = 0;
    return !__builtin_mul_overflow(count, unit, &ticks) && !__builtin_add_overflow(total, ticks, &total);
}

} // namespace

bool IsLoadableTimer(const TimedEventSettings& length, std::int64_t periods) {
    using core::TimeSpan;
    std::int64_t period = 0;
    std::int64_t all = 0;
    return AddTicks(period, length.days, TimeSpan::TICKS_PER_DAY) &&
           AddTicks(period, length.hours, TimeSpan::TICKS_PER_HOUR) &&
           AddTicks(period, length.minutes, TimeSpan::TICKS_PER_MINUTE) &&
           AddTicks(period, length.seconds, TimeSpan::TICKS_PER_SECOND) && 0 <= periods &&
           periods <= MOST_TIMER_PERIODS && AddTicks(all, periods, period) && period >= 0 && all <= LONGEST_TIMER.Ticks;
}

void TimedEventPersistentData::Fields(core::FieldTable& fields) {
    BasePersistentData::Fields(fields);
    fields("startTime", startTime)("duration", duration)("timeElapsed", timeElapsed)("period", period);
}

std::string TimedEventPersistentData::ToString() const {
    return fmt::format("TimedEvent[id={},startTime={},duration={},timeElapsed={},period={}]", id, startTime, duration,
                       timeElapsed, period);
}

TimedEventPersistentData TimedEventFactory::ToPersistentData(const SimpleTimedEvent& entity) const {
    TimedEventPersistentData record = BaseEntityFactory::ToPersistentData(entity);
    record.startTime = entity.StartTime.Ticks;
    record.duration = entity.Duration.Ticks;
    record.timeElapsed = entity.TimeElapsed.Ticks;
    record.period = entity.Period.Ticks;
    // A tick that lands exactly on the end of a period leaves that period unpaid, with a second of padding left. An
    // elapsed time on a period's end reads back as paid, so such a timer is written a tick short of the end, which
    // reads back as unpaid; the next tick or catch-up pays it.
    if (entity.IsPeriodic() && entity.TimeLeft.Ticks == core::TimeSpan::TICKS_PER_SECOND && record.timeElapsed > 0) {
        --record.timeElapsed;
    }
    return record;
}

core::Handle<SimpleTimedEvent> TimedEventFactory::ToEntity(const TimedEventPersistentData& record) {
    if (!IsPlausible(record)) {
        throw core::DataError("A saved timer has impossible times: " + record.ToString());
    }
    auto timer = BaseEntityFactory::ToEntity(record);
    timer->StartTime = {record.startTime};
    timer->Duration = {record.duration};
    timer->TimeElapsed = {record.timeElapsed};
    timer->Period = {record.period};
    return timer;
}

} // namespace tarnwick::code
