/*
 * Hands the command line to vyk::RunProgram with a function that registers both subcommands, and
 * returns its result as the exit code.
 */
#include "app/RunProgram.h"
#include "play/Commands.h"

int main(int argc, char** argv) {
    using namespace tarnwick;
    return vyk::RunProgram(argc, argv, [](CLI::App& play) {
        play.name("quorvale-play")
            ->description("Plays the real game by touches, on a fake device and a virtual clock.")
            ->require_subcommand(1);
        test::AddCampaignCommand(play);
        test::AddMonkeyCommand(play);
    });
}
