#pragma once

#include <CLI/CLI.hpp>

#include <iostream>

namespace tarnwick::vyk {

/// The body of a `main`: lets `describe` give the program its options and callbacks, runs it, and turns whatever goes
/// wrong into a message and an exit status.
inline int RunProgram(int argc, char** argv, void (*describe)(CLI::App&)) noexcept {
    try {
        CLI::App program;
        describe(program);
        CLI11_PARSE(program, argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace tarnwick::vyk
