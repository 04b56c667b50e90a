/*
 * Writes analytics events as lines of JSON to a local file whose size stays bounded, and reports
 * on a worker thread whether analytics are available. LogEvent turns an event into one line and
 * appends it; if the line would bring the file to the limit, the older part is cut away first.
 * Failures come back as false and lead to a single console warning.
 */
#include "platform/sdk/LocalAnalytics.h"

#include "core/DraftWriter.h"
#include "core/Errors.h"
#include "core/Fields.h"
#include "core/OpenFile.h"
#include "core/RegularFile.h"
#include "core/WritableFile.h"
#include "engine/device/Device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick::platform {

namespace {

std::string EventLine(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) {
    const core::JsonDocument document;
    const core::JsonWriter event(document.Root());
    event.BeginObject();
    event.AddMember("event").String(name);
    const auto values = event.AddMember("parameters");
    values.BeginObject();
    for (const auto& parameter : parameters) {
        const auto member = values.AddMember(parameter.name);
        // The value's own type picks the codec, so a number is written as a number and a text as a
        // text.
        std::visit([&]<class T>(const T& value) { core::Codec<T>::Write(member, value); }, parameter.value);
    }
    return document.ToText(false) + '\n';
}

/// Keeps the whole lines among the last `keptBytes`. They are written through a draft, so that a crash loses none; a
/// file far above the limit, which no run of the game wrote, is started afresh.
bool KeepTail(const std::filesystem::path& file, std::size_t keptBytes) {
    using Outcome = core::FileContents::Outcome;
    const auto contents = core::RegularFileReader().TryRead(file, 2 * LocalAnalytics::SIZE_LIMIT);
    if (contents.outcome != Outcome::READ && contents.outcome != Outcome::TOO_LARGE) {
        return false;
    }
    std::string_view tail = contents.bytes;
    // Cuts at a byte, then on to the next line: of 900,000 bytes with 500,000 to keep, the first
    // 400,000 go, and with them everything up to the next line end. A line that starts exactly at
    // the cut goes too, since the cut cannot tell it from a partial one.
    if (tail.size() > keptBytes) {
        tail.remove_prefix(tail.size() - keptBytes);
        const auto lineEnd = tail.find('\n');
        tail.remove_prefix(lineEnd == std::string_view::npos ? tail.size() : lineEnd + 1);
    }
    try {
        core::DraftWriter().Replace(file, tail);
        return true;
    } catch (const core::FileError&) {
        return false;
    }
}

bool AppendWithinLimit(const std::filesystem::path& file, const std::string& line) {
    constexpr std::size_t HALF = LocalAnalytics::SIZE_LIMIT / 2;
    // Makes one trim enough: at most 500,000 bytes are kept and the line is shorter than that, so
    // the sum stays below 1,000,000 and the second pass need not check the size.
    if (line.size() >= HALF) {
        return false;
    }
    for (bool trimmed = false;; trimmed = true) {
        // Opened anew on each pass, because a trim replaces the file and the earlier descriptor
        // should not be written through.
        const core::OpenFile out(core::OpenWritableFile(file, O_WRONLY | O_APPEND | O_CREAT, S_IRUSR | S_IWUSR));
        struct stat status {};
        if (out.descriptor < 0 || fstat(out.descriptor, &status) != 0) {
            return false;
        }
        if (trimmed || static_cast<std::size_t>(status.st_size) + line.size() < LocalAnalytics::SIZE_LIMIT) {
            return write(out.descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size());
        }
        if (!KeepTail(file, HALF)) {
            return false;
        }
    }
}

} // namespace

void LocalAnalytics::CheckAndFixDependencies(std::function<void(engine::DependencyStatus)> onChecked) {
    // Ends an earlier check first, so at most one worker runs. This joins the thread, so
    // `onChecked`, which runs on the worker, must not start another check.
    FinishCheck();
    worker = std::jthread([this, onChecked = std::move(onChecked)](const std::stop_token& stop) {
        while (State == Condition::STALLED) {
            // A stop request counts only during a stall; otherwise the check still reports before
            // the join returns.
            if (stop.stop_requested()) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        using enum engine::DependencyStatus;
        onChecked(State == Condition::FAILING ? UNAVAILABLE : AVAILABLE);
    });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) {
    const std::string file = device.Info().dataFolder + "analytics.jsonl";
    // Later events still try the file after a failure; only the warning is not repeated.
    if (!AppendWithinLimit(file, EventLine(name, parameters)) && !hasWarned) {
        hasWarned = true;
        device.WriteConsole(engine::Severity::WARNING, "Cannot write an analytics event to " + file);
    }
}

} // namespace tarnwick::platform
