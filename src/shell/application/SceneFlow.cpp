#include "shell/application/SceneFlow.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "framework/log/Log.h"
#include "framework/log/LogPrefix.h"
#include "rules/generation/RaidGenerationSettings.h"
#include "shell/application/ApplicationController.h"
#include "shell/application/WaitForAnimations.h"

#include <fmt/core.h>

#include <map>

namespace tarnwick::vyk {

namespace {

std::string PathOf(std::string_view scene) {
    return fmt::format("scenes/{}.json", scene);
}

} // namespace

std::vector<std::string> MissingScenes(const engine::AssetLibrary& assets, const engine::DataCatalog& data) {
    std::vector<std::string> problems;
    for (const char* scene : {ApplicationController::USER_CONSENT_SCENE, ApplicationController::WORLD_MAP_SCENE,
                              ApplicationController::WORLD_MAP_TUTORIAL_SCENE}) {
        if (!assets.Has(PathOf(scene))) {
            problems.push_back(fmt::format("{}: the file is missing, and the game loads it", PathOf(scene)));
        }
    }
    // One line a missing file, however many areas play their raids in it.
    std::map<std::string, std::vector<std::string>> namedBy;
    for (const auto* raids : data.All<IRaidGenerationSettings>()) {
        // One that is not set is named by the check of the looks.
        if (!raids->RaidSceneName.empty() && !assets.Has(PathOf(raids->RaidSceneName))) {
            const auto& asset = dynamic_cast<const core::DataAsset&>(*raids);
            namedBy[PathOf(raids->RaidSceneName)].push_back(
                fmt::format("{}: {}.raidSceneName", asset.AssetFile, asset.AssetName));
        }
    }
    for (const auto& [path, fields] : namedBy) {
        const std::string others =
            fields.size() > 1 ? fmt::format("; {} more raid settings name it too", fields.size() - 1) : "";
        problems.push_back(fmt::format("{}: there is no file {}{}", fields.front(), path, others));
    }
    return problems;
}

SceneFlow::SceneFlow(const core::Signal<>& sceneChange, LoadFailure onLoadFailure)
    : onSceneChange(sceneChange), onLoadFailure(std::move(onLoadFailure)),
      routines(engine::Engine::FailureLogger("Scene switch")) {}

void SceneFlow::SwitchScene(const std::string& to) {
    if (IsSwitching()) {
        code::Log::log(code::LogPrefix::APP, "switch scene to {} ignored: another switch is in flight", to);
        return;
    }
    switching = routines.Start(SwitchSceneRoutine(to));
}

core::Task<> SceneFlow::SwitchSceneRoutine(std::string to) {
    co_await WaitForAnimations();

    auto& engine = engine::Engine::Current();
    engine.System<engine::TweenRunner>().KillAll();
    code::Log::log(code::LogPrefix::APP, "switch scene from {} to {}", currentScene, to);
    // A listener that fails must not leave the player behind the curtain.
    engine.Invoke("Scene change", onSceneChange);

    if (engine.Scenes.Find(currentScene)) {
        auto unload = engine.Scenes.Unload(currentScene);
        co_await unload;
    }
    // The old scene has gone, so a scene that does not load must not leave the player before an empty screen.
    bool hasLoaded = false;
    try {
        auto load = engine.Scenes.Load(to);
        co_await load;
        hasLoaded = true;
    } catch (...) {
        engine.ReportFailure("Scene switch to " + to, std::current_exception());
    }
    if (!hasLoaded) {
        currentScene.clear();
        onLoadFailure(to);
        co_return;
    }
    engine.Scenes.SetActiveScene(to);
    currentScene = to;
}

} // namespace tarnwick::vyk
