#pragma once

#include "core/OrderedMap.h"
#include "framework/locator/SimpleLocator.h"

#include <functional>
#include <string>

namespace tarnwick::code {

/// One thing that a console command can do.
struct BaseDebugAction {
    /// `parameters` is the trimmed rest of the line. An action reports a failure by throwing.
    using Callback = std::function<void(const std::string& parameters, SimpleLocator& serviceLocator,
                                        SimpleLocator& entityFactoryLocator)>;

    std::string Key;
    Callback Action;
    std::string HelpString;
};

enum class DebugCommandResult { NOT_RECOGNIZED, EXECUTED, FAILED };

/// A console command, which runs the lines of the form "key action parameters" that begin with its key.
class BaseDebugCommand {
public:
    virtual ~BaseDebugCommand() = default;

    /// An unknown or failing action is logged as a warning.
    DebugCommandResult ParseAndExecute(std::string_view text, SimpleLocator& serviceLocator,
                                       SimpleLocator& entityFactoryLocator) const;

    /// A line for each action.
    std::string HelpString() const;

    const std::string CommandKey;

protected:
    BaseDebugCommand(std::string commandKey, std::initializer_list<BaseDebugAction> actions);

private:
    bool CommandKeyMatches(std::string_view text) const;
    void Execute(std::string_view arguments, SimpleLocator& serviceLocator, SimpleLocator& entityFactoryLocator) const;

    core::OrderedMap<std::string, BaseDebugAction> commandActions;
};

} // namespace tarnwick::code
