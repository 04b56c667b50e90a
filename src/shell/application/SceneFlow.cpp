/*
 * Replaces one scene with another as a coroutine and watches for failures while the new one is
 * being built. SwitchScene starts the routine, which waits for animations, unloads the old scene
 * and loads the new one; SceneIsSetUp then starts the wait that ends the build. The name in
 * building ties these together: while it is set, a reported failure makes OnFailureReported
 * abandon the scene. MissingScenes is separate, and checks the scene files without loading them.
 */
#include "shell/application/SceneFlow.h"

#include "engine/Engine.h"
#include "engine/assets/LoadQueue.h"
#include "engine/scene/Waits.h"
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
        // The first field found stands for the whole group: three settings that name the same
        // missing file give one line ending in "2 more raid settings name it too".
        const std::string others =
            fields.size() > 1 ? fmt::format("; {} more raid settings name it too", fields.size() - 1) : "";
        problems.push_back(fmt::format("{}: there is no file {}{}", fields.front(), path, others));
    }
    return problems;
}

SceneFlow::SceneFlow(const core::Signal<>& sceneChange, BuildFailure onBuildFailure)
    : onSceneChange(sceneChange), onBuildFailure(std::move(onBuildFailure)),
      routines(engine::Engine::FailureLogger("Scene switch")) {
    engine::Engine::Current().FailureReported.Subscribe(this, &SceneFlow::OnFailureReported);
}

void SceneFlow::SwitchScene(const std::string& to) {
    if (IsSwitching()) {
        code::Log::log(code::LogPrefix::APP, "switch scene to {} ignored: another switch is in flight", to);
        return;
    }
    // The previous scene may still be settling, or may never have reported its set-up. Left
    // running, its wait could clear building for the new scene; left set, building would turn a
    // failure during the wait for animations into a build failure.
    settling.Stop();
    building.clear();
    switching = routines.Start(SwitchSceneRoutine(to));
}

void SceneFlow::SceneIsSetUp() {
    // A call outside a build does nothing, and a repeated call does not start a second wait.
    if (IsBuilding() && !settling.IsRunning()) {
        settling = routines.Start(SettleRoutine());
    }
}

core::Task<> SceneFlow::SwitchSceneRoutine(std::string to) {
    co_await WaitForAnimations();

    auto& engine = engine::Engine::Current();
    engine.System<engine::TweenRunner>().KillAll();
    code::Log::log(code::LogPrefix::APP, "switch scene from {} to {}", currentScene, to);
    // A listener that fails must not leave the player behind the curtain.
    engine.Invoke("Scene change", onSceneChange);

    // currentScene is empty before the first switch and after a failed build, so there may be
    // nothing to unload.
    if (engine.Scenes.Find(currentScene)) {
        auto unload = engine.Scenes.Unload(currentScene);
        co_await unload;
    }
    // Set after the old scene has gone, so that its failures do not count against the new one, and
    // before the load, so that a failed load does.
    building = to;
    try {
        auto load = engine.Scenes.Load(to);
        co_await load;
    } catch (...) {
        // The report ends the build.
        engine.ReportFailure("Scene switch to " + to, std::current_exception());
        co_return;
    }
    engine.Scenes.SetActiveScene(to);
    currentScene = to;
}

core::Task<> SceneFlow::SettleRoutine() {
    auto settled = engine::WaitUntil([] { return engine::Engine::Current().System<engine::LoadQueue>().IsIdle(); });
    co_await settled;
    building.clear();
}

void SceneFlow::OnFailureReported(const std::string& /*line*/) {
    if (!IsBuilding()) {
        return;
    }
    // Emptying building first makes this run once per build: a further failure, such as one from
    // the unload below, returns at the check above.
    const std::string scene = std::exchange(building, {});
    switching.Stop();
    settling.Stop();
    code::Log::Warning("The scene {} could not be built: the game ends with a message", scene);
    // What is left of it could only fail again, behind the message.
    if (auto& scenes = engine::Engine::Current().Scenes; scenes.Find(scene)) {
        routines.Start(scenes.Unload(scene));
    }
    // The next switch must not look for a scene that has been taken away.
    currentScene.clear();
    onBuildFailure(scene);
}

} // namespace tarnwick::vyk
