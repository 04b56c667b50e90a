#pragma once

#include "engine/device/Device.h"
#include "framework/log/ILogProvider.h"

#include <deque>

namespace tarnwick::vyk {

/// Writes each line to the device's console at once; the sink of debug builds.
class ConsoleLogProvider : public code::ILogProvider {
public:
    explicit ConsoleLogProvider(engine::Device& host) : device(host) {}

    void log(const std::string& message) override { device.WriteConsole(engine::Severity::INFO, message); }
    void Warning(const std::string& message) override { device.WriteConsole(engine::Severity::WARNING, message); }

private:
    engine::Device& device;
};

/// Holds lines back, and writes them to the device's console several to a message; the sink of release builds.
class InMemoryLogProvider : public code::ILogProvider {
public:
    static constexpr int MAX_LINES_PER_LOG_ENTRY = 10;

    InMemoryLogProvider(engine::Device& host, std::size_t mostEntries, bool autoFlush)
        : AutoFlush(autoFlush), device(host), maxEntries(mostEntries) {}

    void log(const std::string& message) override;
    void Warning(const std::string& message) override { log(message); }
    void FlushLogs() override;

    /// Whether a full queue is flushed for a new line; otherwise its oldest line is dropped.
    bool AutoFlush;

private:
    engine::Device& device;
    std::deque<std::string> entries;
    std::size_t maxEntries;
};

/// Gives the log the sink for this kind of build and the device's clock, and hides the talkative prefixes.
void InitLog(engine::Device& device);

} // namespace tarnwick::vyk
