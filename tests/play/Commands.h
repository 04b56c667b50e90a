#pragma once

namespace CLI {
class App;
}

namespace tarnwick::test {

// Each adds one subcommand to quorvale-play. A subcommand fails by throwing.

void AddCampaignCommand(CLI::App& play);
void AddMonkeyCommand(CLI::App& play);

} // namespace tarnwick::test
