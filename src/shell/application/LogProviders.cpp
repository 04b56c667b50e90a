/*
 * Picks the console sink for the kind of build and, outside debug builds, gathers lines into
 * batches. InitLog installs the sink, and from then on log queues each line and has FlushLogs
 * empty the queue once it is full. With a limit of 100, the 101st line sends out the first 100 and
 * then waits in the queue itself.
 */
#include "shell/application/LogProviders.h"

#include "framework/log/Log.h"
#include "rules/VYKLogPrefix.h"

namespace tarnwick::vyk {

void InMemoryLogProvider::log(const std::string& message) {
    // A limit of 0 makes an empty queue count as full, and pop_front on an empty deque is
    // undefined, hence the second test.
    if (entries.size() >= maxEntries && !entries.empty()) {
        if (AutoFlush) {
            FlushLogs();
        } else {
            entries.pop_front();
        }
    }
    entries.push_back(message);
}

void InMemoryLogProvider::FlushLogs() {
    std::string text;
    int lines = 0;
    // The queue is emptied before anything is written. 25 lines go out as messages of 10, 10 and
    // 5.
    for (const std::string& entry : std::exchange(entries, {})) {
        text += entry + '\n';
        if (++lines % MAX_LINES_PER_LOG_ENTRY == 0) {
            device.WriteConsole(engine::Severity::INFO, std::exchange(text, {}));
        }
    }
    device.WriteConsole(engine::Severity::INFO, text);
}

void InitLog(engine::Device& device) {
    using code::Log;
    using Prefix = VYKLogPrefix;
    constexpr std::size_t LINES_KEPT = 100;

    const bool isDebugBuild = device.Info().isDebugBuild;
    if (isDebugBuild) {
        Log::SetLogProvider(std::make_shared<ConsoleLogProvider>(device));
    } else {
        Log::SetLogProvider(std::make_shared<InMemoryLogProvider>(device, LINES_KEPT, true));
    }
    Log::SetTimeSource([&device] { return device.UtcNow(); });
    Log::SetLogPreciseTime(true);

    for (const auto prefix :
         {Prefix::APP, Prefix::RAID_GEN, Prefix::ANIMATION_SEQUENCER, Prefix::ACTOR_ANIMATION, Prefix::ADS,
          Prefix::TIMED_EVENTS, Prefix::INPUT, Prefix::TRIGGER, Prefix::TUTORIAL, Prefix::ANALYTICS}) {
        Log::HidePrefix(prefix);
    }
    if (!isDebugBuild) {
        Log::HidePrefix(Prefix::SAVE_LOAD);
    }
}

} // namespace tarnwick::vyk
