/*
 * Runs a console line in two steps: ParseAndExecute checks that the first word is this command's
 * key, then Execute looks up the next word among the actions and passes on the rest. Failures
 * inside Execute travel as exceptions, which ParseAndExecute turns into a warning and a FAILED
 * result.
 */
#include "framework/debug/BaseDebugCommand.h"

#include "framework/log/Log.h"
#include "framework/log/TextForm.h"
#include "framework/util/Strings.h"

namespace tarnwick::code {

namespace {

std::string_view FirstWord(std::string_view text) {
    // Without a space, find gives npos and the whole text is the word.
    return text.substr(0, text.find(' '));
}

} // namespace

BaseDebugCommand::BaseDebugCommand(std::string commandKey, std::initializer_list<BaseDebugAction> actions)
    : CommandKey(std::move(commandKey)) {
    for (const BaseDebugAction& action : actions) {
        commandActions.Add(action.Key, action);
    }
}

DebugCommandResult BaseDebugCommand::ParseAndExecute(std::string_view text, SimpleLocator& serviceLocator,
                                                     SimpleLocator& entityFactoryLocator) const {
    Log::log("", "{} tries ParseAndExecute {}", TextOf(typeid(*this)), text);
    // Whole words are compared, so the key "gold" does not claim "golden 5".
    if (!CommandKeyMatches(text)) {
        return DebugCommandResult::NOT_RECOGNIZED;
    }
    Log::log("", "CommandKey = \"{}\"", CommandKey);
    try {
        // For the key "gold", the line "gold add 50" leaves "add 50", from which Execute picks the
        // action "add" with the parameters "50".
        Execute(Trim(text.substr(CommandKey.size())), serviceLocator, entityFactoryLocator);
        return DebugCommandResult::EXECUTED;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return DebugCommandResult::FAILED;
    }
}

std::string BaseDebugCommand::HelpString() const {
    std::string help;
    for (const auto& [key, action] : commandActions) {
        help += fmt::format("{}{} {} {}", help.empty() ? "" : "\n", CommandKey, key, action.HelpString);
    }
    return help;
}

bool BaseDebugCommand::CommandKeyMatches(std::string_view text) const {
    return FirstWord(text) == CommandKey;
}

void BaseDebugCommand::Execute(std::string_view arguments, SimpleLocator& serviceLocator,
                               SimpleLocator& entityFactoryLocator) const {
    Log::log("", "CommandArguments = \"{}\"", arguments);
    // A line with the command key alone gives an empty word here, which ends in the error below
    // unless an action has an empty key.
    const BaseDebugAction* action = commandActions.Find(std::string(Trim(FirstWord(arguments))));
    if (action == nullptr) {
        throw core::ArgumentError(fmt::format("Can't parse command action from string {}", arguments));
    }
    Log::log("", "CommandAction = \"{}\"", action->Key);
    action->Action(std::string(Trim(arguments.substr(action->Key.size()))), serviceLocator, entityFactoryLocator);
}

} // namespace tarnwick::code
