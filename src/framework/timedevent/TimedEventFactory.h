#pragma once

#include "framework/model/BaseModelFactory.h"
#include "framework/timedevent/TimedEvent.h"
#include "framework/timedevent/TimedEventSettings.h"

namespace tarnwick::code {

/// The longest timer that a save loads back: a longer one is taken for a damaged save, and the whole save is set
/// aside. The data checks hold every authored timer to it.
constexpr core::TimeSpan LONGEST_TIMER{100 * 366 * core::TimeSpan::TICKS_PER_DAY};
/// The most periods of a timer that a save loads back: catching up calls back once for each missed one, so more would
/// hang the start.
constexpr std::int64_t MOST_TIMER_PERIODS = 1'000'000;

/// Whether a save loads back a timer that runs `periods` times this length (a countdown is one period): at most
/// MOST_TIMER_PERIODS periods and LONGEST_TIMER in all, and not negative. Exact for any fields and count.
bool IsLoadableTimer(const TimedEventSettings& length, std::int64_t periods = 1);

/// A timer in a save, in ticks.
struct TimedEventPersistentData : BasePersistentData {
    void Fields(core::FieldTable& fields);
    std::string ToString() const;

    std::int64_t startTime = 0;
    std::int64_t duration = 0;
    std::int64_t timeElapsed = 0;
    std::int64_t period = 0;
};

/// Stores the timers, and converts them to and from their save records.
class TimedEventFactory : public BaseEntityFactory<SimpleTimedEvent, TimedEventPersistentData> {
public:
    using BaseEntityFactory::BaseEntityFactory;
    using BaseEntityFactory::ToEntity;

    TimedEventPersistentData ToPersistentData(const SimpleTimedEvent& entity) const override;

    /// Throws a DataError, and stores nothing, for negative or absurd times.
    core::Handle<SimpleTimedEvent> ToEntity(const TimedEventPersistentData& record) override;
};

using TimedEventModelFactory = BaseModelFactory<TimedEventModel, TimedEventFactory>;

} // namespace tarnwick::code
