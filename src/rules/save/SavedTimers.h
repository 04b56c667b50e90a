#pragma once

#include "rules/save/SaveRecords.h"

namespace tarnwick::vyk {

/// The record of a timer that may be absent.
inline SavedTimer SaveTimer(const code::SimpleLocator& entityFactories,
                            const core::Handle<code::SimpleTimedEvent>& timer) {
    return timer ? SavedTimer{entityFactories.Get<code::TimedEventFactory>()->ToPersistentData(*timer)} : SavedTimer();
}

/// Stores the saved timer, if there is one, without scheduling it.
inline core::Handle<code::SimpleTimedEvent> LoadTimer(const code::SimpleLocator& entityFactories,
                                                      const SavedTimer& saved) {
    return saved.empty() ? nullptr : entityFactories.Get<code::TimedEventFactory>()->ToEntity(saved.front());
}

} // namespace tarnwick::vyk
