#include "app/Game.h"
#include "app/RunProgram.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/sdk/LocalSdks.h"

namespace {

using namespace tarnwick;

constexpr int SMALLEST_WINDOW_SIDE = 120;
constexpr int LARGEST_WINDOW_SIDE = 8192;

struct Arguments {
    std::filesystem::path dataFolder;
    std::pair<int, int> window;
};

void Play(const Arguments& arguments) {
    platform::DesktopDevice device({arguments.dataFolder, {arguments.window.first, arguments.window.second}});
    platform::InstallLocalSdks(device);
    vyk::Game game(device);
    while (game.RunFrame()) {
    }
}

void Describe(CLI::App& program) {
    const auto arguments = std::make_shared<Arguments>();
    program.name("quorvale")->description("Quorvale, a puzzle game of towers and numbers.");
    program.add_option("--data-dir", arguments->dataFolder, "Where the saved game is kept")->option_text("DIR");
    program.add_option("--window", arguments->window, "The window's size in pixels, such as 540x1170")
        ->option_text("WxH")
        ->delimiter('x')
        ->check(CLI::Range(SMALLEST_WINDOW_SIDE, LARGEST_WINDOW_SIDE));
    program.callback([arguments] { Play(*arguments); });
}

} // namespace

int main(int argc, char** argv) {
    return vyk::RunProgram(argc, argv, Describe);
}
