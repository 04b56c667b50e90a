#include "shell/application/SceneFlow.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "framework/log/Log.h"
#include "framework/log/LogPrefix.h"
#include "shell/application/WaitForAnimations.h"

namespace tarnwick::vyk {

SceneFlow::SceneFlow(const core::Signal<>& sceneChange)
    : onSceneChange(sceneChange), routines(engine::Engine::FailureLogger("Scene switch")) {}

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
    auto load = engine.Scenes.Load(to);
    co_await load;
    engine.Scenes.SetActiveScene(to);
    currentScene = to;
}

} // namespace tarnwick::vyk
