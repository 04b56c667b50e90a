/*
 * Puts an authored player profile into the saved game. It starts the real game on a headless
 * device, so that the data and services are loaded as in play, applies the profile through the
 * game's own services, and reads the save back before it reports success.
 */
#include "app/Game.h"
#include "app/tool/Subcommands.h"
#include "framework/log/Log.h"
#include "platform/desktop/HeadlessDevice.h"
#include "platform/sdk/LocalSdks.h"
#include "rules/save/GameContextService.h"
#include "rules/save/IGameContextSaveLoadService.h"
#include "shell/config/ApplicationSettingsSO.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace tarnwick::vyk {

namespace {

struct ProfileRequest {
    std::string profile;
    std::filesystem::path dataFolder;
    bool keepMap = false;
};

/// The game only logs a save that fails, so the file is read back.
bool IsSaved(const code::SimpleLocator& services) {
    const auto saved = services.Get<IGameContextSaveLoadService>()->Load();
    const auto played = services.Get<GameContextService>()->ToPersistentData();
    // Compares the two as JSON text. A save that is not there counts as a failure.
    return saved && core::ToJsonText(*saved, false) == core::ToJsonText(played, false);
}

void UseProfile(const ProfileRequest& request) {
    platform::HeadlessDevice device(request.dataFolder);
    platform::InstallLocalSdks(device);
    // Its constructor loads the data and composes the application, so it must come before both
    // lookups below; it stays alive to the end because they use its engine and services.
    const Game game(device, {.initStoreServices = false});
    ApplicationController& app = ApplicationController::Instance();

    const auto& profile = engine::Engine::Current().Data.Get<PlayerProfileSO>(request.profile);
    if (request.keepMap) {
        profile.UseProfileAndKeepOtherData(app.AppLocator());
    } else {
        profile.UseProfileAndResetOtherData(app.AppLocator(), app.AppSettings());
    }
    if (!IsSaved(app.AppLocator())) {
        // Lets the logged reason for the failure come out before the error ends the command.
        code::Log::FlushLogs();
        // Names the device's folder, since the request's is empty when --data-dir is not given.
        throw core::Error("The profile could not be saved in " + device.Info().dataFolder);
    }
    fmt::print("The save in {} now has the profile {}.\n", device.Info().dataFolder, request.profile);
}

} // namespace

void AddProfileCommand(CLI::App& tool) {
    const auto request = std::make_shared<ProfileRequest>();
    auto* command =
        tool.add_subcommand("profile", "Replace the saved game with a new one that has an authored profile");
    command->add_option("PROFILE", request->profile, "The name of a player profile asset")->required();
    command->add_flag("--keep-map", request->keepMap, "Replace only the profile, and keep the map and its hero");
    command->add_option("--data-dir", request->dataFolder, "Where the saved game is kept")->option_text("DIR");
    command->callback([request] { UseProfile(*request); });
}

} // namespace tarnwick::vyk
