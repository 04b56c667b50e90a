/*
 * Maps the words after "logs" to the static switches of Log. Simply wraps the functions without
 * parameters to fit the callback's three arguments, while the two prefix actions take the
 * parameter text itself as the prefix.
 */
#include "framework/debug/DebugLogProvider.h"
#include "framework/log/Log.h"
#include "shell/debug/DebugCommands.h"

namespace tarnwick::vyk {

namespace {

using code::Log;
using code::SimpleLocator;

/// An action that needs neither parameters nor services.
code::BaseDebugAction::Callback Simply(void (*action)()) {
    // Captures the function pointer by value, since Simply's own argument is gone once it returns.
    return [action](const std::string&, SimpleLocator&, SimpleLocator&) { action(); };
}

void LogToDebugPanel() {
    // The provider is set before logging is enabled, so that Enable already finds the panel in
    // place.
    Log::SetLogProvider(code::DebugLogProvider::Instance());
    Log::Enable();
}

void ShowPrefix(const std::string& prefix, SimpleLocator& /*services*/, SimpleLocator& /*entityFactories*/) {
    // The word "all" is reserved here only: HidePrefix takes it as an ordinary prefix.
    if (prefix == "all") {
        Log::ShowAllPrefixes();
    } else if (!prefix.empty()) {
        Log::ShowPrefix(prefix);
    }
}

void HidePrefix(const std::string& prefix, SimpleLocator& /*services*/, SimpleLocator& /*entityFactories*/) {
    if (!prefix.empty()) {
        Log::HidePrefix(prefix);
    }
}

} // namespace

LogsDebugCommand::LogsDebugCommand()
    : BaseDebugCommand("logs", {{"debug", Simply(LogToDebugPanel), "- enable & show all logs in game debug panel"},
                                {"flush", Simply(Log::FlushLogs), "- flush logs from memory to output/file"},
                                {"enable", Simply(Log::Enable), "- enable logging for not hidden log prefixes"},
                                {"disable", Simply(Log::Disable), "- disable all logging"},
                                {"showprefix", ShowPrefix,
                                 "<prefix> - enables specified log prefix. <all> - to enable all prefixes"},
                                {"hideprefix", HidePrefix, "<prefix> - disable specified log prefix"}}) {}

} // namespace tarnwick::vyk
