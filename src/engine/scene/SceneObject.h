#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace tarnwick::engine {

/// A node of a scene: a transform with components and children, which it owns. Everyone else holds a Handle.
class SceneObject final : public core::Owner, public Transform {
public:
    explicit SceneObject(std::string name) : Name(std::move(name)) {}

    /// Leaves the hierarchy at once, with all below it; the memory goes at the frame's end.
    void Destroy();

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Empty for the root of a scene.
    Handle<SceneObject> Parent() const { return parent; }
    /// Becomes the last child of `newParent`.
    void SetParent(SceneObject& newParent, bool keepWorldPlacement = true);
    /// A later sibling's UI is drawn above an earlier one's.
    void SetAsLastSibling();
    Handle<SceneObject> CreateChild(std::string name);

    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws an ArgumentError when there is no such child.
    SceneObject& Child(int index) const;
    /// The names from the scene's root down to here, for messages.
    std::string Path() const;

    /// The descendant of that name that is least deep; "A/B" is the B below that A.
    Handle<SceneObject> Find(std::string_view path) const;
    /// Like Find, from here and then from each ancestor in turn, which may itself be the one named.
    /// "." is this object and ".." its parent. This is how scenes and templates refer to objects.
    Handle<SceneObject> FindNearby(std::string_view path);

    /// The component is created and enabled at once when the object is active.
    template <class T> Handle<T> AddComponent() {
        auto component = std::make_unique<T>();
        Handle<T> handle = component.get();
        Adopt(std::move(component)).Refresh();
        return handle;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a T, which may be an interface.
    template <class T> Handle<T> GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// On this object, or else on the nearest ancestor that has one.
    template <class T> Handle<T> GetComponentInParents() const {
        auto own = GetComponent<T>();
        return own || parent == nullptr ? own : parent->GetComponentInParents<T>();
    }

    /// On this object and below it, in hierarchy order.
    template <class T> std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<Handle<T>> found;
        for (const auto& each : SelfAndDescendants(includeInactive)) {
            for (const auto& component : each->components) {
                if (auto* match = dynamic_cast<T*>(component.get())) {
                    found.emplace_back(match);
                }
            }
        }
        return found;
    }

    /// In hierarchy order. Without `includeInactive` it leaves out each switched-off descendant and all below it.
    std::vector<Handle<SceneObject>> SelfAndDescendants(bool includeInactive = false);

    std::string Name;

private:
    friend class SceneBuilder;
    friend class SceneManager;

    Component& Adopt(std::unique_ptr<Component> component);
    SceneObject& AdoptChild(std::unique_ptr<SceneObject> child, bool keepWorldPlacement);
    std::unique_ptr<SceneObject> Detach();
    void Collect(bool includeInactive, std::vector<SceneObject*>& found);
    /// Tells the components of this object, and of those above it, that its children have changed.
    void AnnounceTreeChange();
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& changed);

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isSceneRoot = false;
    bool dying = false;
};

} // namespace tarnwick::engine
