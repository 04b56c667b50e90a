#include "app/Game.h"

#include "core/Parallel.h"
#include "engine/device/IGlyphSource.h"
#include "engine/sdk/SdkTexts.h"
#include "framework/i18n/LocaleFiles.h"
#include "shell/application/SceneFlow.h"
#include "shell/config/ConfigTypes.h"
#include "shell/ui/i18n/Translate.h"

#include <fmt/format.h>

namespace tarnwick::vyk {

namespace {

void ThrowIfAny(const std::vector<std::string>& errors) {
    if (!errors.empty()) {
        throw core::DataError(fmt::format("The game's data is broken:\n{}", fmt::join(errors, "\n")));
    }
}

} // namespace

Game::Game(engine::Device& device, const LaunchOptions& options, engine::Types types)
    : engine(device, std::move(types)) {
    // The scenes', templates' and sprites' lists need none of the data: they are read while it loads.
    auto lists = core::StartInBackground([this] { return engine.Assets.ReadLists(); });
    LoadGameData();
    ThrowIfAny(CheckStoragesAndPrices(engine.Data));
    ThrowIfAny(MissingScenes(engine.Assets, engine.Data));
    // Only the containers' headers and the locales' texts, which cost little, the two side by side: what only decoding
    // tells is for the data check.
    auto localeFaults =
        core::StartInBackground([this] { return code::FaultsOfListedLocales(engine.Assets, engine.Data); });
    auto brokenFiles = engine.Assets.BrokenFiles(lists.get(), engine::AssetLibrary::FileScope::NAMED_FILES);
    auto locales = localeFaults.get();
    std::ranges::move(locales.unreadable, std::back_inserter(brokenFiles));
    ThrowIfAny(brokenFiles);
    // A text that a locale lacks shows its key: its players can still play, and the data check stops it before it
    // ships.
    for (const auto& line : locales.faulty) {
        device.WriteConsole(engine::Severity::WARNING, line);
    }
    // Opens the fonts: a broken one must end the start-up, not fail again in every frame.
    device.Glyphs().BaselineDrop();
    engine.System<LaunchOptions>() = options;
    engine.System<engine::SdkTexts>().Translate = Translate;
    engine.Scenes.LoadNow(ApplicationController::APPLICATION_SCENE);
    if (const auto& app = ApplicationController::Instance(); !app.IsComposed()) {
        if (app.UnreadableSave) {
            std::rethrow_exception(app.UnreadableSave);
        }
        throw core::DataError("The game cannot start with this data.");
    }
}

void LoadGameData(const std::vector<engine::DataCatalog::File>& drafts) {
    ThrowIfAny(engine::Engine::Current().Data.Load(drafts));
}

} // namespace tarnwick::vyk
