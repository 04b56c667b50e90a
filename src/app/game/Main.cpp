#include "app/Game.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/sdk/LocalSdks.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace tarnwick;

constexpr int SMALLEST_WINDOW_SIDE = 120;
constexpr int LARGEST_WINDOW_SIDE = 8192;

void Play(const platform::DesktopOptions& options) {
    platform::DesktopDevice device(options);
    platform::InstallLocalSdks(device);
    vyk::Game game(device);
    while (game.RunFrame()) {
    }
}

int Run(int argc, char** argv) {
    platform::DesktopOptions options;
    std::pair<int, int> window;

    CLI::App program("Quorvale, a puzzle game of towers and numbers.", "quorvale");
    program.add_option("--data-dir", options.dataFolder, "Where the saved game is kept")->option_text("DIR");
    program.add_option("--window", window, "The window's size in pixels, such as 540x1170")
        ->option_text("WxH")
        ->delimiter('x')
        ->check(CLI::Range(SMALLEST_WINDOW_SIDE, LARGEST_WINDOW_SIDE));
    CLI11_PARSE(program, argc, argv);

    options.windowSize = {window.first, window.second};
    Play(options);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
