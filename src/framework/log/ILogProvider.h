#pragma once

#include <string>

namespace tarnwick::code {

/// Where finished log lines go. Log calls it from any thread, but from one at a time.
class ILogProvider {
public:
    virtual ~ILogProvider() = default;

    virtual void log(const std::string& message) = 0;
    virtual void Warning(const std::string& message) = 0;

    /// Writes out whatever has been kept back.
    virtual void FlushLogs() {}
};

} // namespace tarnwick::code
