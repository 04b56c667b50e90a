#pragma once

#include "framework/model/BaseModelFactory.h"
#include "framework/timedevent/TimedEvent.h"

namespace tarnwick::code {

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
