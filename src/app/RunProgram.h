#pragma once

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <iostream>
#include <sstream>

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

/// Reads a `--window` option such as "540x1170", or throws the error that CLI11 reports for it.
inline glm::ivec2 ParseWindowSize(const std::string& text) {
    constexpr int SMALLEST_SIDE = 120;
    constexpr int LARGEST_SIDE = 8192;
    glm::ivec2 size{0};
    char separator = 0;
    std::istringstream stream(text);
    const bool isWellFormed = stream >> size.x >> separator >> size.y && separator == 'x' && stream.eof();
    if (!isWellFormed || size != glm::clamp(size, SMALLEST_SIDE, LARGEST_SIDE)) {
        throw CLI::ValidationError("--window",
                                   fmt::format("\"{}\" is not a size such as 540x1170, with sides of {} to {}", text,
                                               SMALLEST_SIDE, LARGEST_SIDE));
    }
    return size;
}

} // namespace tarnwick::vyk
