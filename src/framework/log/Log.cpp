/*
 * Keeps the logging settings in one process-wide state and hands finished lines to the current
 * provider. A line is tested by IsShown, formatted by the caller's template, then passed to
 * WriteLine, which takes the lock anew. The state is read and changed under one recursive mutex,
 * so these calls can nest and the provider gets one line at a time.
 */
#include "framework/log/Log.h"

#include <mutex>
#include <set>

namespace tarnwick::code {

namespace {

struct LogState {
    std::shared_ptr<ILogProvider> logProvider;
    std::function<core::DateTime()> timeSource;
    bool logPreciseTime = false;
    bool disabled = false;
    // The transparent std::less<> lets contains() search by string_view without building a string
    // for each line.
    std::set<std::string, std::less<>> hiddenPrefixes;
};

// Recursive, because a provider may itself log.
std::recursive_mutex stateMutex;
LogState state;

std::string Stamp() {
    if (!state.logPreciseTime) {
        return {};
    }
    const core::CalendarTime now = Log::UtcNow().ToCalendar();
    // Turns hours 0 to 23 into a twelve-hour clock: 0 gives 12, 12 gives 12 and 13 gives 1. No AM
    // or PM is written.
    const int hourOfTwelve = (now.hour + 11) % 12 + 1;
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}.{:03} ", now.month, now.day, now.year, hourOfTwelve,
                       now.minute, now.second, now.millisecond);
}

void Banner(std::string_view words) {
    // The empty prefix makes the line start with ": ". It passes through IsShown like any other
    // line.
    Log::log("", "{0}{1}{0}", std::string(24, '-'), words);
}

} // namespace

bool Log::IsShown(std::string_view prefix) {
    const std::scoped_lock lock(stateMutex);
    return state.logProvider && !state.disabled && !state.hiddenPrefixes.contains(prefix);
}

std::shared_ptr<ILogProvider> Log::LogProvider() {
    const std::scoped_lock lock(stateMutex);
    return state.logProvider;
}

void Log::SetLogProvider(std::shared_ptr<ILogProvider> provider) {
    const std::scoped_lock lock(stateMutex);
    state.logProvider = std::move(provider);
}

void Log::FlushLogs() {
    const std::scoped_lock lock(stateMutex);
    if (const auto provider = state.logProvider) {
        provider->FlushLogs();
    }
}

void Log::SetTimeSource(std::function<core::DateTime()> utcNow) {
    const std::scoped_lock lock(stateMutex);
    state.timeSource = std::move(utcNow);
}

void Log::SetLogPreciseTime(bool stampLines) {
    const std::scoped_lock lock(stateMutex);
    state.logPreciseTime = stampLines;
}

core::DateTime Log::UtcNow() {
    const std::scoped_lock lock(stateMutex);
    return state.timeSource ? state.timeSource() : core::DateTime();
}

void Log::Enable() {
    const std::scoped_lock lock(stateMutex);
    // Cleared before the banner, which IsShown would otherwise drop.
    state.disabled = false;
    Banner("LOG ENABLED!");
}

void Log::Disable() {
    const std::scoped_lock lock(stateMutex);
    // Written before the flag is set, or the banner itself would be dropped.
    Banner("LOG DISABLED!");
    state.disabled = true;
}

void Log::ShowPrefix(std::string_view prefix) {
    const std::scoped_lock lock(stateMutex);
    Banner(fmt::format("PREFIX {} SHOWN AGAIN!", prefix));
    state.hiddenPrefixes.erase(std::string(prefix));
}

void Log::HidePrefix(std::string_view prefix) {
    const std::scoped_lock lock(stateMutex);
    Banner(fmt::format("PREFIX {} HIDDEN!", prefix));
    state.hiddenPrefixes.emplace(prefix);
}

void Log::ShowAllPrefixes() {
    const std::scoped_lock lock(stateMutex);
    Banner("ALL PREFIXES SHOWN!");
    state.hiddenPrefixes.clear();
}

void Log::Reset() {
    const std::scoped_lock lock(stateMutex);
    state = {};
}

void Log::WriteLine(std::string_view prefix, std::string_view message) {
    const std::scoped_lock lock(stateMutex);
    // The provider can have been removed since IsShown released the lock, so it is tested again.
    // The copied pointer keeps it alive even if it replaces itself while logging.
    if (const auto provider = state.logProvider) {
        provider->log(fmt::format("{}: {}{}", prefix, Stamp(), message));
    }
}

void Log::WriteWarning(std::string_view message) {
    const std::scoped_lock lock(stateMutex);
    // Warnings do not pass through IsShown, so the disabled flag has to be tested here.
    if (const auto provider = state.logProvider; provider && !state.disabled) {
        provider->Warning(fmt::format("{}{}", Stamp(), message));
    }
}

} // namespace tarnwick::code
