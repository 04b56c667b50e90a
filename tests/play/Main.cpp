#include "Commands.h"
#include "app/RunProgram.h"

int main(int argc, char** argv) {
    return tarnwick::vyk::RunProgram(argc, argv, [](CLI::App& play) {
        play.name("quorvale-play")->description("Plays the real game by touches, on a fake device.");
        play.require_subcommand(1);
        tarnwick::test::AddMonkeyCommand(play);
    });
}
