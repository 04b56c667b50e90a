#include "app/RunProgram.h"
#include "play/Commands.h"

namespace tarnwick::test {

// Weak, so that the program also builds without Monkey.cpp.
[[gnu::weak]] void AddMonkeyCommand(CLI::App& play);

} // namespace tarnwick::test

int main(int argc, char** argv) {
    using namespace tarnwick;
    return vyk::RunProgram(argc, argv, [](CLI::App& play) {
        play.name("quorvale-play")
            ->description("Plays the real game by touches, on a fake device and a virtual clock.")
            ->require_subcommand(1);
        test::AddCampaignCommand(play);
        if (test::AddMonkeyCommand != nullptr) {
            test::AddMonkeyCommand(play);
        }
    });
}
