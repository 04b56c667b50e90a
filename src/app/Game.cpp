#include "app/Game.h"

#include <fmt/format.h>

namespace tarnwick::vyk {

Game::Game(engine::Device& device, const LaunchOptions& options, engine::Types types)
    : engine(device, std::move(types)) {
    LoadGameData();
    engine.System<LaunchOptions>() = options;
    engine.Scenes.LoadNow(ApplicationController::APPLICATION_SCENE);
    if (!ApplicationController::Instance().IsComposed()) {
        throw core::DataError("The game cannot start with this data.");
    }
}

void LoadGameData(const std::vector<engine::DataCatalog::File>& drafts) {
    if (const auto errors = engine::Engine::Current().Data.Load(drafts); !errors.empty()) {
        throw core::DataError(fmt::format("The game's data is broken:\n{}", fmt::join(errors, "\n")));
    }
}

} // namespace tarnwick::vyk
