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

/// Switches the one scene that lies on top of the boot scene.
class SceneFlow {
public:
    /// Told the scene that did not load, after the old one has gone.
    using LoadFailure = std::function<void(const std::string&)>;

    /// The signal is raised in each switch, before the old scene goes.
    SceneFlow(const core::Signal<>& sceneChange, LoadFailure onLoadFailure);

    /// Ignored while another switch is in flight.
    void SwitchScene(const std::string& to);

    /// Names the old scene until the new one has loaded.
    const std::string& CurrentScene() const { return currentScene; }
    bool IsSwitching() const { return switching.IsRunning(); }

private:
    core::Task<> SwitchSceneRoutine(std::string to);

    const core::Signal<>& onSceneChange;
    LoadFailure onLoadFailure;
    std::string currentScene;
    core::Routine switching;
    core::RoutineHost routines;
};

} // namespace tarnwick::vyk
