#pragma once

#include "engine/scene/Component.h"

namespace tarnwick::engine {

/// Calls the hooks of the running components, in the order in which they were enabled.
class HookRunner {
public:
    void Add(Component& component);

    /// Also runs those of the components that these hooks enable.
    void RunFirstFrames();
    void RunFixedStep();
    void RunFrame();
    void RunLateFrame();
    void RunPause(bool paused);
    void RunFocus(bool hasFocus);
    void RunQuit();

    /// Drops the components that no longer run; it must come before destroyed ones are freed.
    void Sweep();

private:
    template <class Hook> void RunAll(bool onlyStarted, Hook hook);

    std::vector<Component*> components;
    std::vector<Handle<Component>> unstarted;
};

} // namespace tarnwick::engine
