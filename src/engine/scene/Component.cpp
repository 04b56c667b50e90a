/*
 * Takes a component through its life. Refresh compares the component's flag and its object's
 * activity with what has already run, then calls the creation, enabling or disabling hooks that
 * are due. Hooks go through RunHook, which reports an exception under the object's path and lets
 * the caller carry on.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/HookRunner.h"

namespace tarnwick::engine {

Component::Component() = default;

Component::~Component() = default;

const std::string& Component::Name() const {
    return object->Name;
}

Engine& Component::GetEngine() {
    return Engine::Current();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

core::Routine Component::StartRoutine(core::Task<> task) {
    if (!IsAlive()) {
        return {};
    }
    if (!routines) {
        // The logger gets the path as it is now; a later move or rename does not reach it.
        routines = std::make_unique<core::RoutineHost>(Engine::FailureLogger(object->Path()));
    }
    return routines->Start(std::move(task));
}

void Component::StopAllRoutines() {
    if (routines) {
        routines->StopAll();
    }
}

void Component::Refresh() {
    // The enabled flag plays no part here: a disabled component is still created once its object
    // becomes active.
    if (!created && object->IsActiveInHierarchy()) {
        created = true;
        RunHook(&Component::OnCreate);
    }
    const bool shouldRun = enabled && object->IsActiveInHierarchy();
    if (running == shouldRun) {
        return;
    }
    // Set before the hook runs, so that a SetEnabled inside the hook is compared with the new
    // state.
    running = shouldRun;
    if (running) {
        GetEngine().System<HookRunner>().Add(*this);
    }
    RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        GetEngine().ReportFailure(object->Path(), std::current_exception());
    }
}

const std::vector<std::unique_ptr<Component>>& detail::ComponentsOf(const SceneObject& object) {
    return object.Components();
}

} // namespace tarnwick::engine
