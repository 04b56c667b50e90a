/*
 * Keeps the list of debug commands and offers a typed line to them in order. The help command sits
 * in the same list and reaches back into the service, both to run another command and to list them
 * all.
 */
#include "framework/debug/DebugService.h"

#include "framework/log/Log.h"

namespace tarnwick::code {

namespace {

/// Lists every command on the console.
class HelpDebugCommand : public BaseDebugCommand {
public:
    HelpDebugCommand() : BaseDebugCommand("help", {{"", ShowHelp, "- list of all debug commands"}}) {}

private:
    static void ShowHelp(const std::string& /*parameters*/, SimpleLocator& services, SimpleLocator& /*factories*/) {
        const auto service = services.Get<DebugService>();
        // The game's command that brings the log onto the console.
        service->ExecuteCommand("logs debug");
        std::string help;
        for (const auto& command : service->Commands()) {
            help += (help.empty() ? "" : "\n") + command->HelpString();
        }
        // The list goes in as an argument, so braces in a help text are not read as placeholders.
        Log::log("", "{}", help);
    }
};

} // namespace

DebugService::DebugService(SimpleLocator& locator, SimpleLocator& entityFactories, CommandList gameCommands)
    : BaseService(locator), commands(std::move(gameCommands)), entityFactoryLocator(&entityFactories) {
    // The front place means that help is asked before the game's commands.
    commands.insert(commands.begin(), std::make_shared<HelpDebugCommand>());
}

void DebugService::ExecuteCommand(std::string_view line) const {
    Log::log("", "Executing command {} ...", line);
    for (const auto& command : commands) {
        const DebugCommandResult result = command->ParseAndExecute(line, *Locator, *entityFactoryLocator);
        // A failure ends the search as well: the command knew the line, so the later ones are not
        // asked.
        if (result != DebugCommandResult::NOT_RECOGNIZED) {
            Log::log("", "Command {} {}", line,
                     result == DebugCommandResult::FAILED ? "failed" : "executed successfully");
            return;
        }
    }
    Log::log("", "Failed to ParseAndExecute command {}", line);
}

} // namespace tarnwick::code
