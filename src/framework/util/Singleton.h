#pragma once

#include "engine/Engine.h"

namespace tarnwick::code {

/// The base of a component T of which there is one for the whole run, whatever scenes come and go.
template <class T> class Singleton : public engine::Component {
public:
    /// Finds the component, or makes it. Empty, with a warning, once it has been destroyed or the game is quitting.
    static core::Handle<T> Instance() {
        const std::string typeName(core::FullTypeName<T>());
        if (Shared().shuttingDown) {
            GetEngine().GetDevice().WriteConsole(engine::Severity::WARNING, "[Singleton] Instance '" + typeName +
                                                                                "' already destroyed. Returning null.");
            return nullptr;
        }
        if (!Shared().instance) {
            const auto present = GetEngine().Scenes.template FindComponents<T>();
            Shared().instance = present.empty()
                                    ? LastingScene().CreateChild(typeName + " (Singleton)")->template AddComponent<T>()
                                    : present.front();
            Shared().instance->Object().SetParent(LastingScene());
        }
        return Shared().instance;
    }

protected:
    virtual void OnEnableSingleton() = 0;
    virtual void OnDestroySingleton() = 0;

private:
    struct State {
        core::Handle<T> instance;
        bool shuttingDown = false;
    };

    /// Kept by the engine, so that the next run starts afresh.
    static State& Shared() { return GetEngine().template System<State>(); }

    static engine::SceneObject& LastingScene() {
        const auto scene = GetEngine().Scenes.Find("Singletons");
        return scene ? *scene : *GetEngine().Scenes.Create("Singletons");
    }

    bool IsTheInstance() const { return Shared().instance.Get() == this; }

    void OnEnable() final {
        if (Shared().instance && !IsTheInstance()) {
            Object().Destroy();
        } else {
            OnEnableSingleton();
        }
    }

    void OnDestroy() final {
        if (IsTheInstance()) {
            Shared().shuttingDown = true;
        }
        OnDestroySingleton();
    }

    void OnQuit() final { Shared().shuttingDown = true; }
};

} // namespace tarnwick::code
