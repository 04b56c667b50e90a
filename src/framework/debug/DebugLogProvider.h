#pragma once

#include "framework/log/ILogProvider.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace tarnwick::engine {
class Device;
} // namespace tarnwick::engine

namespace tarnwick::code {

/// Writes log lines to the device's console, and keeps the latest for the debug screen once that has been shown.
/// Lines may come from any thread, so the screen fetches them rather than being written to.
class DebugLogProvider : public ILogProvider {
public:
    static constexpr std::size_t MOST_LINES = 100;

    explicit DebugLogProvider(engine::Device& console) : device(console) {}

    /// The one of this run.
    static std::shared_ptr<DebugLogProvider> Instance();

    void log(const std::string& message) override;
    void Warning(const std::string& message) override;

    /// Empties the screen's view.
    void FlushLogs() override;

    /// Starts keeping lines.
    void AttachView();

    /// The kept lines, newest first; nothing when they are the same as at the last call.
    std::optional<std::string> TakeChangedText();

private:
    void Keep(const std::string& message);

    engine::Device& device;
    std::mutex mutex;
    std::deque<std::string> lines;
    bool hasView = false;
    bool changed = false;
};

} // namespace tarnwick::code
