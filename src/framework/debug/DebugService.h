#pragma once

#include "framework/debug/BaseDebugCommand.h"
#include "framework/service/BaseService.h"

namespace tarnwick::code {

/// Runs the lines that are typed into the debug console.
class DebugService : public BaseService {
public:
    using CommandList = std::vector<std::shared_ptr<BaseDebugCommand>>;

    DebugService(SimpleLocator& locator, SimpleLocator& entityFactories, CommandList gameCommands);

    /// Offers the line to each command until one recognises its key.
    void ExecuteCommand(std::string_view line) const;

    /// "help" first, then the game's.
    const CommandList& Commands() const { return commands; }

private:
    CommandList commands;
    core::Handle<SimpleLocator> entityFactoryLocator;
};

} // namespace tarnwick::code
