/*
 * Runs the game in a desktop window: the command line fills an Arguments, and the program's
 * callback hands it to Play, which runs frames until the game has quit.
 */
#include "app/Game.h"
#include "app/RunProgram.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/sdk/LocalSdks.h"

namespace {

using namespace tarnwick;

struct Arguments {
    std::filesystem::path dataFolder;
    glm::ivec2 windowSize{0};
};

void Play(const Arguments& arguments) {
    platform::DesktopDevice device({arguments.dataFolder, arguments.windowSize});
    // Must come before the Game, which expects the device to have its SDKs when it is constructed.
    platform::InstallLocalSdks(device);
    vyk::Game game(device);
    while (game.RunFrame()) {
    }
}

void Describe(CLI::App& program) {
    // Parsing happens after this function has returned, so the callbacks share ownership of what
    // the options write to.
    const auto arguments = std::make_shared<Arguments>();
    program.name("quorvale")->description("Quorvale, a puzzle game of towers and numbers.");
    program.add_option("--data-dir", arguments->dataFolder, "Where the saved game is kept")->option_text("DIR");
    const auto setWindowSize = [arguments](const std::string& text) {
        arguments->windowSize = vyk::ParseWindowSize(text);
    };
    program
        .add_option_function<std::string>("--window", setWindowSize, "The window's size in pixels, such as 540x1170")
        ->option_text("WxH");
    program.callback([arguments] { Play(*arguments); });
}

} // namespace

int main(int argc, char** argv) {
    return vyk::RunProgram(argc, argv, Describe);
}
