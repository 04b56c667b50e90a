/*
 * Holds the scene roots and carries objects from creation to release. Scenes and templates are
 * built outside the hierarchy, then attached, and only then refreshed, which runs their creation
 * and enabling hooks. The task versions first wait for their turn in the load queue. Destroyed
 * objects move to a second list and stay in memory until FreeDestroyed.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/assets/LoadQueue.h"
#include "engine/scene/HookRunner.h"
#include "engine/scene/SceneBuilder.h"

namespace tarnwick::engine {

namespace {

LoadQueue& Loads() {
    return Engine::Current().System<LoadQueue>();
}

} // namespace

core::Task<> SceneManager::Load(std::string name) {
    co_await Loads().Turn();
    Loads().EndFrame();
    LoadNow(name);
}

Handle<SceneObject> SceneManager::LoadNow(const std::string& name) {
    auto root = SceneBuilder::Build("scenes/" + name + ".json");
    // The scene goes by the name it was asked for, whatever its file calls the root, since Find
    // compares this name.
    root->Name = name;
    return AddScene(std::move(root));
}

core::Task<> SceneManager::Unload(std::string name) {
    co_await Loads().Turn();
    Loaded(name).Destroy();
    // The handle is empty here if the unloaded scene was the active one, because Destroy ends the
    // life of its objects.
    if (!active && !roots.empty()) {
        ChangeActiveScene(name, *roots.front());
    }
}

void SceneManager::UnloadAll() {
    // Destroy takes the scene out of `roots`, which is what moves this loop on; the newest scene
    // goes first.
    while (!roots.empty()) {
        roots.back()->Destroy();
    }
}

Handle<SceneObject> SceneManager::Create(std::string name) {
    return AddScene(std::make_unique<SceneObject>(std::move(name)));
}

Handle<SceneObject> SceneManager::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(roots, [name](const auto& root) { return root->Name == name; });
    return found == roots.end() ? nullptr : found->get();
}

std::vector<Handle<SceneObject>> SceneManager::Roots() const {
    std::vector<Handle<SceneObject>> handles;
    handles.reserve(roots.size());
    for (const auto& root : roots) {
        handles.emplace_back(root.get());
    }
    return handles;
}

void SceneManager::SetActiveScene(std::string_view name) {
    SceneObject& next = Loaded(name);
    if (active.Get() != &next) {
        ChangeActiveScene(active ? active->Name : "", next);
    }
}

core::Task<Handle<SceneObject>> SceneManager::Instantiate(TemplateAddress address) {
    co_await Loads().Turn();
    // The parent is the scene that is active when the turn comes, which may not be the one at the
    // time of the call.
    co_return InstantiateNow(address, *active);
}

Handle<SceneObject> SceneManager::InstantiateNow(const TemplateAddress& address, SceneObject& parent) {
    if (address.IsEmpty()) {
        throw core::DataError("No template is set for the object to be made under " + parent.Path());
    }
    // Build runs before the parent is touched, so a broken template leaves the parent as it was.
    Handle<SceneObject> object = &parent.AdoptChild(SceneBuilder::Build(AssetLibrary::PathOf(address)), false);
    object->RefreshActivity();
    return object;
}

void SceneManager::FreeDestroyed() {
    // A destructor may destroy further objects.
    while (!destroyed.empty()) {
        // The runner holds plain pointers, so it must drop the dead components before the next
        // line frees them.
        Engine::Current().System<HookRunner>().Sweep();
        // Objects destroyed by these destructors land in the emptied list, and the loop goes round
        // again for them.
        const auto freed = std::exchange(destroyed, {});
    }
}

void SceneManager::ChangeActiveScene(const std::string& previous, SceneObject& next) {
    active = &next;
    Engine::Current().Invoke("Active scene change", [&] { ActiveSceneChanged(previous, next.Name); });
}

Handle<SceneObject> SceneManager::AddScene(std::unique_ptr<SceneObject> root) {
    Handle<SceneObject> scene = roots.emplace_back(std::move(root)).get();
    if (!active) {
        // Set without the signal: ActiveSceneChanged does not report a scene that becomes active
        // by being added first.
        active = scene;
    }
    // An object without a parent counts as active only with this flag, so it must be set before
    // the refresh.
    scene->isSceneRoot = true;
    scene->RefreshActivity();
    return scene;
}

SceneObject& SceneManager::Loaded(std::string_view name) const {
    const auto scene = Find(name);
    if (!scene) {
        throw core::InvalidOperationError("The scene " + std::string(name) + " is not loaded");
    }
    return *scene;
}

void SceneManager::Bury(SceneObject& object) {
    // From here the list owns the object, which keeps the reference valid for the next line and
    // for the callers still working on it.
    destroyed.push_back(object.Detach());
    object.Attach(nullptr, false);
}

} // namespace tarnwick::engine
