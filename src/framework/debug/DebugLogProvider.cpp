/*
 * Writes each message to the device's console and, once a view is attached, also keeps the latest
 * lines for it. Keep marks the text as changed, and TakeChangedText hands it over once and clears
 * the mark. The mutex guards the lines and both flags.
 */
#include "framework/debug/DebugLogProvider.h"

#include "engine/Engine.h"

namespace tarnwick::code {

std::shared_ptr<DebugLogProvider> DebugLogProvider::Instance() {
    struct Holder {
        std::shared_ptr<DebugLogProvider> instance =
            std::make_shared<DebugLogProvider>(engine::Engine::Current().GetDevice());
    };
    return engine::Engine::Current().System<Holder>().instance;
}

void DebugLogProvider::log(const std::string& message) {
    device.WriteConsole(engine::Severity::INFO, message);
    Keep(message);
}

void DebugLogProvider::Warning(const std::string& message) {
    device.WriteConsole(engine::Severity::WARNING, message);
    Keep(message);
}

void DebugLogProvider::FlushLogs() {
    const std::scoped_lock lock(mutex);
    lines.clear();
    // An emptied log counts as a change, so the view receives an empty string and not nullopt.
    changed = true;
}

void DebugLogProvider::AttachView() {
    const std::scoped_lock lock(mutex);
    hasView = true;
    // Lines are left from an earlier view if there are any, and the new one should show them.
    changed = !lines.empty();
}

std::optional<std::string> DebugLogProvider::TakeChangedText() {
    const std::scoped_lock lock(mutex);
    if (!std::exchange(changed, false)) {
        return std::nullopt;
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

void DebugLogProvider::Keep(const std::string& message) {
    const std::scoped_lock lock(mutex);
    if (hasView) {
        lines.push_front(message);
        // New lines enter at the front, so cutting the tail drops the oldest.
        lines.resize(std::min(lines.size(), MOST_LINES));
        changed = true;
    }
}

} // namespace tarnwick::code
