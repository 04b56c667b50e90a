#include "framework/timedevent/TimedEventFactory.h"

#include <fmt/core.h>

namespace tarnwick::code {

namespace {

constexpr std::int64_t TICKS_PER_YEAR = 366 * core::TimeSpan::TICKS_PER_DAY;
constexpr std::int64_t LATEST_START = 10'000 * TICKS_PER_YEAR;
constexpr std::int64_t LONGEST_SPAN = 100 * TICKS_PER_YEAR;

/// Catching up calls back once for every missed period, so more than this would hang the start.
constexpr std::int64_t MOST_PERIODS = 1'000'000;

bool IsPlausible(const TimedEventPersistentData& record) {
    const auto within = [](std::int64_t ticks, std::int64_t most) { return ticks >= 0 && ticks <= most; };
    return within(record.startTime, LATEST_START) && within(record.duration, LONGEST_SPAN) &&
           within(record.timeElapsed, LONGEST_SPAN) && within(record.period, LONGEST_SPAN) &&
           (record.period == 0 || record.duration / record.period <= MOST_PERIODS);
}

} // namespace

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
