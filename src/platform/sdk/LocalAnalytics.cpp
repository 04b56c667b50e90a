#include "platform/sdk/LocalAnalytics.h"

#include "core/Fields.h"
#include "engine/device/Device.h"

#include <fstream>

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
        std::visit([&]<class T>(const T& value) { core::Codec<T>::Write(member, value); }, parameter.value);
    }
    return document.ToText(false) + '\n';
}

/// Keeps the whole lines among the last `keptBytes`. They are written aside first, so that a crash loses none.
bool KeepTail(const std::filesystem::path& file, std::streamoff keptBytes) {
    std::ifstream whole(file, std::ios::binary);
    whole.seekg(-keptBytes, std::ios::end).ignore(keptBytes, '\n');
    const std::string tail(std::istreambuf_iterator<char>(whole), {});
    const auto draft = std::filesystem::path(file) += ".new";
    if (!(std::ofstream(draft, std::ios::binary) << tail).flush()) {
        return false;
    }
    std::error_code error;
    std::filesystem::rename(draft, file, error);
    return !error;
}

bool AppendWithinLimit(const std::filesystem::path& file, const std::string& line) {
    constexpr std::uintmax_t HALF = LocalAnalytics::SIZE_LIMIT / 2;
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    const bool full = !missing && size + line.size() >= LocalAnalytics::SIZE_LIMIT;
    if (line.size() >= HALF || (full && !KeepTail(file, HALF))) {
        return false;
    }
    return (std::ofstream(file, std::ios::binary | std::ios::app) << line).flush().good();
}

} // namespace

void LocalAnalytics::CheckAndFixDependencies(std::function<void(engine::DependencyStatus)> onChecked) {
    FinishCheck();
    worker = std::jthread([this, onChecked = std::move(onChecked)](const std::stop_token& stop) {
        while (State == Condition::STALLED) {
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
    if (!AppendWithinLimit(file, EventLine(name, parameters)) && !hasWarned) {
        hasWarned = true;
        device.WriteConsole(engine::Severity::WARNING, "Cannot write an analytics event to " + file);
    }
}

} // namespace tarnwick::platform
