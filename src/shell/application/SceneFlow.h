#pragma once

#include "core/Signal.h"
#include "core/Task.h"

#include <functional>
#include <string>
#include <vector>

namespace tarnwick::engine {
class AssetLibrary;
class DataCatalog;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// A line for each scene that the code or the data can load and the assets lack, naming what names it.
std::vector<std::string> MissingScenes(const engine::AssetLibrary& assets, const engine::DataCatalog& data);

/// Switches the one scene that lies on top of the boot scene. A failure that the engine reports while the new scene
/// is built, from its load to the end of its set-up, takes the scene away and is told once; the player is never left
/// behind the curtain.
class SceneFlow : public core::Owner {
public:
    /// Told the scene that could not be built, as it is taken away.
    using BuildFailure = std::function<void(const std::string&)>;

    /// The signal is raised in each switch, before the old scene goes.
    SceneFlow(const core::Signal<>& sceneChange, BuildFailure onBuildFailure);

    /// Ignored while another switch is in flight.
    void SwitchScene(const std::string& to);
    /// From the scene's controller, once the scene is set up. It counts as built when no load waits any more; a scene
    /// without a controller is built only when the next switch begins.
    void SceneIsSetUp();

    /// Names the old scene until the new one has loaded.
    const std::string& CurrentScene() const { return currentScene; }
    bool IsSwitching() const { return switching.IsRunning(); }
    /// From the start of the new scene's load until it is built, or has failed.
    bool IsBuilding() const { return !building.empty(); }

private:
    core::Task<> SwitchSceneRoutine(std::string to);
    core::Task<> SettleRoutine();
    void OnFailureReported(const std::string& line);

    const core::Signal<>& onSceneChange;
    BuildFailure onBuildFailure;
    std::string currentScene;
    std::string building;
    core::Routine switching;
    core::Routine settling;
    core::RoutineHost routines;
};

} // namespace tarnwick::vyk
