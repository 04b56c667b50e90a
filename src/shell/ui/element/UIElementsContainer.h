#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnwick::vyk {

class BaseUIElementController;
class ISceneController;

/// The UI elements that a scene's UI controller or another element groups: a field that hands the two start-up passes
/// on to them, and finds them by type.
class UIElementsContainer {
public:
    using ElementTest = bool (*)(BaseUIElementController&);

    /// "items" lists them. Without it, "autoFindItems" takes those on the direct children of "rootTransform", which is
    /// the owner's own object unless it is given.
    void Fields(core::FieldTable& fields);

    void OnPlayerInputContextReady(ISceneController& sceneController,
                                   const core::Handle<engine::SceneObject>& newRootTransform);
    void OnFirstCameraReady() const;

    /// The first item that is a T, or else the first that is nested in one; empty when there is none.
    template <class T> core::Handle<T> GetUIElement() const {
        return dynamic_cast<T*>(Find([](BaseUIElementController& item) { return dynamic_cast<T*>(&item) != nullptr; }));
    }

private:
    void FindDirectChildren();
    BaseUIElementController* Find(ElementTest matches) const;

    std::vector<core::Handle<BaseUIElementController>> items;
    bool autoFindItems = false;
    core::Handle<engine::SceneObject> rootTransform;
};

} // namespace tarnwick::vyk
