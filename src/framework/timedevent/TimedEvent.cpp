/*
 * Builds a timer's one-line text, wrapping its times and spans in TextOf so that fmt can format
 * them.
 */
#include "framework/timedevent/TimedEvent.h"

#include "framework/log/TextForm.h"

namespace tarnwick::code {

std::string SimpleTimedEvent::ToString() const {
    return fmt::format("TimedEvent[Id={},StartTime={},Duration={},TimeElapsed={},TimeLeft={},Period={}]", Id,
                       TextOf(StartTime), TextOf(Duration), TextOf(TimeElapsed), TextOf(TimeLeft), TextOf(Period));
}

} // namespace tarnwick::code
