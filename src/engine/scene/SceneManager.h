#pragma once

#include "engine/assets/AssetReferences.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick::engine {

/// Owns the loaded scenes, each a root object that bears the scene's name, and makes objects from templates.
/// The file format is described in docs/scenes.md. A broken file throws a DataError and leaves nothing behind.
class SceneManager {
public:
    /// Adds `assets/scenes/<name>.json` to the loaded scenes. The task completes after the creation hooks and before
    /// the first-frame hooks, and no other load completes in between.
    core::Task<> Load(std::string name);
    /// For the boot scene. The first scene loaded becomes the active one.
    Handle<SceneObject> LoadNow(const std::string& name);
    /// When the active scene goes, the first loaded one takes its place.
    core::Task<> Unload(std::string name);
    void UnloadAll();

    /// An empty scene.
    Handle<SceneObject> Create(std::string name);
    Handle<SceneObject> Find(std::string_view name) const;
    std::vector<Handle<SceneObject>> Roots() const;

    Handle<SceneObject> ActiveScene() const { return active; }
    void SetActiveScene(std::string_view name);

    /// Makes the template's objects in the active scene; it never completes inside the call.
    core::Task<Handle<SceneObject>> Instantiate(TemplateAddress address);
    /// Makes them at once, as the last child of `parent`, with the template's placement as the local one.
    Handle<SceneObject> InstantiateNow(const TemplateAddress& address, SceneObject& parent);

    /// The components of that type on the active objects of every scene.
    template <class T> std::vector<Handle<T>> FindComponents() const {
        std::vector<Handle<T>> found;
        for (const auto& root : Roots()) {
            const auto inScene = root->template GetComponentsInChildren<T>();
            found.insert(found.end(), inScene.begin(), inScene.end());
        }
        return found;
    }

    /// Frees what was destroyed during the frame.
    void FreeDestroyed();

    /// Carries the names of the previous active scene, empty for none, and of the new one.
    core::Signal<const std::string&, const std::string&> ActiveSceneChanged;

private:
    friend class SceneObject;

    void ChangeActiveScene(const std::string& previous, SceneObject& next);
    Handle<SceneObject> AddScene(std::unique_ptr<SceneObject> root);
    SceneObject& Loaded(std::string_view name) const;
    void Bury(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<std::unique_ptr<SceneObject>> destroyed;
    Handle<SceneObject> active;
};

} // namespace tarnwick::engine
