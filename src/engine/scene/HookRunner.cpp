/*
 * Keeps a list of enabled components and calls one hook on them per round. The step and frame
 * rounds first drain the unstarted list and then call started components only, while pause, focus
 * and quit also reach those still waiting for their first frame. A component that stops running is
 * skipped at once, but stays listed until Sweep.
 */
#include "engine/scene/HookRunner.h"

#include "engine/Engine.h"

namespace tarnwick::engine {

template <class Hook> void HookRunner::RunAll(bool onlyStarted, Hook hook) {
    // A hook may enable more components, which wait for the next round.
    const std::size_t count = components.size();
    // An index outlives the reallocation that Add may cause during a hook; an iterator would not.
    for (std::size_t index = 0; index < count; ++index) {
        Component& component = *components[index];
        if (!component.running || (onlyStarted && !component.started)) {
            continue;
        }
        try {
            hook(component);
        } catch (...) {
            Engine::Current().ReportFailure(component.Object().Path(), std::current_exception());
        }
    }
}

void HookRunner::Add(Component& component) {
    // A component switched off and on again before a Sweep is still listed, so it keeps its place
    // and is not called twice a round.
    if (!component.listed) {
        component.listed = true;
        components.push_back(&component);
    }
    if (!component.started) {
        unstarted.emplace_back(&component);
    }
}

void HookRunner::RunFirstFrames() {
    while (!unstarted.empty()) {
        // The exchange leaves an empty list for these hooks to add to, which the outer loop then
        // drains.
        for (const auto& component : std::exchange(unstarted, {})) {
            // The handle is empty if the component was destroyed while waiting. One that was
            // enabled twice stands here twice, hence the check of `started`. One that is switched
            // off is dropped, and Add lists it again when it is next enabled.
            if (component && component->running && !component->started) {
                component->started = true;
                component->RunHook(&Component::OnFirstFrame);
            }
        }
    }
}

void HookRunner::RunFixedStep() {
    RunFirstFrames();
    RunAll(true, [](Component& component) { component.OnFixedStep(); });
}

void HookRunner::RunFrame() {
    RunFirstFrames();
    RunAll(true, [](Component& component) { component.OnFrame(); });
}

void HookRunner::RunLateFrame() {
    RunFirstFrames();
    RunAll(true, [](Component& component) { component.OnLateFrame(); });
}

void HookRunner::RunPause(bool paused) {
    RunAll(false, [paused](Component& component) { component.OnPause(paused); });
}

void HookRunner::RunFocus(bool hasFocus) {
    RunAll(false, [hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void HookRunner::RunQuit() {
    RunAll(false, [](Component& component) { component.OnQuit(); });
}

void HookRunner::Sweep() {
    std::erase_if(components, [](Component* component) {
        // Clearing the mark lets Add list the component again later.
        component->listed = component->running;
        return !component->running;
    });
}

} // namespace tarnwick::engine
