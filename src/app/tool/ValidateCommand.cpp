/*
 * Registers the validate subcommand, whose callback validates the game on a headless device in the
 * temporary directory, throws a DataError that holds one problem a line and their count, or prints
 * that there are no errors.
 */
#include "app/tool/Subcommands.h"
#include "app/validation/Validation.h"
#include "platform/desktop/HeadlessDevice.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace tarnwick::vyk {

void AddValidateCommand(CLI::App& tool) {
    auto* command =
        tool.add_subcommand("validate", "Load every data asset, scene, template and locale; list all errors");
    command->callback([] {
        platform::HeadlessDevice device(std::filesystem::temp_directory_path());
        if (const Problems problems = ValidateGame(device); !problems.empty()) {
            throw core::DataError(fmt::format("{}\nErrors: {}", fmt::join(problems, "\n"), problems.size()));
        }
        fmt::print("No errors.\n");
    });
}

} // namespace tarnwick::vyk
