#pragma once

namespace CLI {
class App;
}

namespace tarnwick::vyk {

// Each adds one subcommand to the tool. A subcommand fails by throwing.

void AddValidateCommand(CLI::App& tool);
void AddRaidCommand(CLI::App& tool);
void AddI18nCommand(CLI::App& tool);
void AddProfileCommand(CLI::App& tool);

} // namespace tarnwick::vyk
