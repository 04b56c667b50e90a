/*
 * Keeps the object tree and the activity that follows from it. Changes to the tree go through
 * AdoptChild and Detach, which move ownership and announce the change but leave activity alone, so
 * callers follow up with RefreshActivity. That call first corrects the flags of a whole branch and
 * then lets the changed components run their hooks. Destroy uses the same path to disable a branch
 * before it runs the destruction hooks and hands the object to the scene manager.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Engine.h"

#include <fmt/core.h>

namespace tarnwick::engine {

namespace {

auto PlaceOf(std::vector<std::unique_ptr<SceneObject>>& list, const SceneObject* object) {
    return std::ranges::find(list, object, &std::unique_ptr<SceneObject>::get);
}

} // namespace

void SceneObject::Destroy() {
    if (dying) {
        return;
    }
    std::vector<SceneObject*> tree;
    Collect(true, tree);
    for (SceneObject* each : tree) {
        // The whole branch is marked first, so that the refresh below finds it inactive and a
        // Destroy from one of the hooks returns at once.
        each->dying = true;
    }
    RefreshActivity();
    for (SceneObject* each : tree) {
        // Counted by index because a hook may add components to this object, which can move the
        // vector's storage.
        for (std::size_t index = 0; index < each->components.size(); ++index) {
            Component& component = *each->components[index];
            // Components that were never created are passed over, and clearing the flag rules out
            // a second OnDestroy.
            if (std::exchange(component.created, false)) {
                component.RunHook(&Component::OnDestroy);
            }
        }
    }

    // The hooks may have added objects.
    tree.clear();
    Collect(true, tree);
    for (SceneObject* each : tree) {
        each->dying = true;
        // Lives end only after all the OnDestroy hooks, which may still follow handles to each
        // other's objects.
        each->EndLife();
        for (const auto& component : each->components) {
            component->EndLife();
            component->StopAllRoutines();
        }
    }
    Engine::Current().Scenes.Bury(*this);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf != active) {
        activeSelf = active;
        if (parent != nullptr) {
            parent->AnnounceTreeChange();
        }
        RefreshActivity();
    }
}

void SceneObject::SetParent(SceneObject& newParent, bool keepWorldPlacement) {
    if (dying) {
        return;
    }
    // An object without a parent, such as a scene root, cannot be moved.
    if (parent == nullptr || newParent.dying) {
        throw core::InvalidOperationError(fmt::format("{} cannot be moved under {}", Path(), newParent.Path()));
    }
    // The walk starts at the new parent itself, so moving an object under itself is refused as
    // well.
    for (const SceneObject* ancestor = &newParent; ancestor != nullptr; ancestor = ancestor->parent) {
        if (ancestor == this) {
            throw core::InvalidOperationError(fmt::format("{} cannot become its own descendant", Path()));
        }
    }
    // Hooks run only if the activity differs: a move between two active parents neither disables
    // nor enables anything.
    newParent.AdoptChild(Detach(), keepWorldPlacement).RefreshActivity();
}

void SceneObject::SetAsLastSibling() {
    if (parent != nullptr) {
        // Detaching and adopting again under the same parent puts the object at the end of the
        // list.
        SetParent(*parent, false);
    }
}

Handle<SceneObject> SceneObject::CreateChild(std::string name) {
    SceneObject& child = AdoptChild(std::make_unique<SceneObject>(std::move(name)), false);
    child.RefreshActivity();
    return &child;
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw core::ArgumentError(fmt::format("{} has no child {}", Path(), index));
    }
    return *children[static_cast<std::size_t>(index)];
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + Name : Name;
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto name = path.substr(0, path.find('/'));
    // The queue makes this a breadth-first search, so a child is found before a deeper object of
    // the same name.
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->Name == name) {
                if (name == path) {
                    return child.get();
                }
                // For "Hall/Door" the name is "Hall" and the rest, from position 5, is "Door",
                // which may lie at any depth below. If this Hall has none, the search goes on to
                // other objects called "Hall".
                if (auto below = child->Find(path.substr(name.size() + 1))) {
                    return below;
                }
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Handle<SceneObject> SceneObject::FindNearby(std::string_view path) {
    if (path == "." || path == "..") {
        return path == "." ? this : parent;
    }
    // The search widens one ancestor at a time, so the match in the smallest surrounding branch
    // wins. The object's own name is tried last, after everything around it.
    for (SceneObject* scope = this; scope != nullptr; scope = scope->parent) {
        if (scope != this && scope->Name == path) {
            return scope;
        }
        if (auto found = scope->Find(path)) {
            return found;
        }
    }
    return Name == path ? this : nullptr;
}

std::vector<Handle<SceneObject>> SceneObject::SelfAndDescendants(bool includeInactive) {
    std::vector<SceneObject*> found;
    Collect(includeInactive, found);
    return {found.begin(), found.end()};
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    component->object = this;
    return *components.emplace_back(std::move(component));
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, bool keepWorldPlacement) {
    child->parent = this;
    child->Attach(this, keepWorldPlacement);
    AnnounceTreeChange();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent ? parent->children : Engine::Current().Scenes.roots;
    const auto place = PlaceOf(siblings, this);
    // Ownership is taken before the slot is erased; otherwise the erase would delete this object.
    auto self = std::move(*place);
    siblings.erase(place);
    if (SceneObject* former = std::exchange(parent, nullptr)) {
        former->AnnounceTreeChange();
    }
    return self;
}

void SceneObject::Collect(bool includeInactive, std::vector<SceneObject*>& found) {
    found.push_back(this);
    for (const auto& child : children) {
        // An inactive child hides its whole branch, but the object that the search starts from is
        // listed even when inactive.
        if (includeInactive || child->activeSelf) {
            child->Collect(includeInactive, found);
        }
    }
}

void SceneObject::AnnounceTreeChange() {
    for (const SceneObject* each = this; each != nullptr; each = each->parent) {
        for (const auto& component : each->components) {
            component->OnTreeChanged();
        }
    }
}

void SceneObject::RefreshActivity() {
    // The flags of the whole tree are right before the first hook runs.
    std::vector<Component*> changed;
    MarkActivity(changed);
    if (!activeInHierarchy) {
        // Enabling runs from parents to children, disabling the other way round: components a and
        // b with c on a child are enabled as a, b, c and disabled as c, b, a.
        std::ranges::reverse(changed);
    }
    for (Component* component : changed) {
        // Refresh looks at the current state, so a component whose activity was changed again by
        // an earlier hook gets no outdated call.
        component->Refresh();
    }
}

void SceneObject::MarkActivity(std::vector<Component*>& changed) {
    const bool active = activeSelf && !dying && (parent ? parent->activeInHierarchy : isSceneRoot);
    // Descendants depend on this object only through its flag, so the walk can stop here when that
    // stays the same. Switching off an object under an inactive parent therefore runs no hooks.
    if (active == activeInHierarchy) {
        return;
    }
    activeInHierarchy = active;
    for (const auto& component : components) {
        changed.push_back(component.get());
    }
    for (const auto& child : children) {
        child->MarkActivity(changed);
    }
}

} // namespace tarnwick::engine
