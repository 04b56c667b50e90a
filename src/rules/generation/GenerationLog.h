#pragma once

#include "framework/log/Log.h"
#include "rules/VYKLogPrefix.h"

namespace tarnwick::vyk {

/// Writes under the "RaidGen" prefix. Generation has thousands of lines to offer, so it asks only once, when it is
/// made, whether they are shown.
class GenerationLog {
public:
    template <class... Arguments>
    void operator()(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) const {
        if (IsShown) [[unlikely]] {
            code::Log::log(VYKLogPrefix::RAID_GEN, pattern, std::forward<Arguments>(arguments)...);
        }
    }

    /// Logs a question with its answer, and passes the answer on.
    bool Answer(const char* question, bool answer) const {
        (*this)("{} = {}", question, answer ? "True" : "False");
        return answer;
    }

    const bool IsShown = code::Log::IsShown(VYKLogPrefix::RAID_GEN);
};

} // namespace tarnwick::vyk
