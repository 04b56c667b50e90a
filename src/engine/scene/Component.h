#pragma once

#include "core/Fields.h"
#include "core/Handle.h"
#include "core/Signal.h"
#include "core/Task.h"

namespace tarnwick::engine {

using core::Handle;

class CallTable;
class Engine;
class SceneObject;

/// Behaviour on a scene object. The engine catches and logs whatever a hook or a routine throws.
///
/// A field of type `Handle<T>` is read as the name of an object nearby (see SceneObject::FindNearby), and for a
/// component type T it takes that object's component.
class Component : public core::Owner {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// Lists what a scene or template may set.
    virtual void Fields(core::FieldTable& /*fields*/) {}

    /// Lists the operations that a CallList in a scene or template may bind.
    virtual void Calls(CallTable& /*calls*/) {}

    /// Not available in the constructor.
    SceneObject& Object() const { return *object; }
    const std::string& Name() const;
    static Engine& GetEngine();

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running; }

    /// Runs the task's first step at once. The routine ends when this component is destroyed, and goes on while it is
    /// merely disabled or inactive.
    core::Routine StartRoutine(core::Task<> task);
    void StopAllRoutines();

protected:
    /// Once, when the fields of the whole scene or template have been read, active or not. A DataError fails the load.
    virtual void OnLoaded() {}
    /// Once, when the object first becomes active; objects are created in hierarchy order.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnFixedStep or OnFrame, and before the component is first drawn.
    virtual void OnFirstFrame() {}
    /// Every 0.02 s of scaled time.
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// Every frame, after the routines and the tweens.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. Handles into the dying tree still work here.
    virtual void OnDestroy() {}
    /// An object somewhere below was added, removed, reordered, or switched on or off. Also while inactive; it must
    /// neither throw nor change the hierarchy.
    virtual void OnTreeChanged() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class HookRunner;
    friend class SceneObject;
    friend class SceneBuilder;

    /// Runs the hooks that bring the component into line with its own flag and its object's activity.
    void Refresh();
    void RunHook(void (Component::*hook)());

    SceneObject* object = nullptr;
    std::unique_ptr<core::RoutineHost> routines;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool listed = false;
};

namespace detail {

/// Null for a JSON null; fails the read when there is no such object.
SceneObject* ReadObjectReference(const core::JsonReader& reader);
const std::vector<std::unique_ptr<Component>>& ComponentsOf(const SceneObject& object);

} // namespace detail

} // namespace tarnwick::engine

namespace tarnwick::core {

template <> struct Codec<Handle<engine::SceneObject>> {
    static void Read(const JsonReader& reader, Handle<engine::SceneObject>& reference);
};

template <class T> struct Codec<Handle<T>> {
    static void Read(const JsonReader& reader, Handle<T>& reference) {
        reference = nullptr;
        const engine::SceneObject* object = engine::detail::ReadObjectReference(reader);
        if (object == nullptr) {
            return;
        }
        for (const auto& component : engine::detail::ComponentsOf(*object)) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                reference = match;
                return;
            }
        }
        reader.Fail("the object \"" + reader.String() + "\" has no " + std::string(TypeName<T>()));
    }
};

} // namespace tarnwick::core
