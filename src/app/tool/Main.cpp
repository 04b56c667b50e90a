/*
 * Sets up the tool's command line with four subcommands, of which a run must name exactly one;
 * RunProgram handles the errors.
 */
#include "app/RunProgram.h"
#include "app/tool/Subcommands.h"

int main(int argc, char** argv) {
    using namespace tarnwick::vyk;
    return RunProgram(argc, argv, [](CLI::App& tool) {
        tool.name("quorvale-tool")->description("The authors' tool of Quorvale.")->require_subcommand(1);
        AddValidateCommand(tool);
        AddRaidCommand(tool);
        AddI18nCommand(tool);
        AddProfileCommand(tool);
    });
}
