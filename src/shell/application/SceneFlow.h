#pragma once

#include "core/Signal.h"
#include "core/Task.h"

#include <string>

namespace tarnwick::vyk {

/// Switches the one scene that lies on top of the boot scene.
class SceneFlow {
public:
    /// The signal is raised in each switch, before the old scene goes.
    explicit SceneFlow(const core::Signal<>& sceneChange);

    /// Ignored while another switch is in flight.
    void SwitchScene(const std::string& to);

    /// Names the old scene until the new one has loaded.
    const std::string& CurrentScene() const { return currentScene; }
    bool IsSwitching() const { return switching.IsRunning(); }

private:
    core::Task<> SwitchSceneRoutine(std::string to);

    const core::Signal<>& onSceneChange;
    std::string currentScene;
    core::Routine switching;
    core::RoutineHost routines;
};

} // namespace tarnwick::vyk
