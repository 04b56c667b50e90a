/*
 * Holds a list of elements, fills it from the scene if asked, and passes the start-up calls to
 * each item. The input-context pass does the filling, so before it an auto-found list is still
 * empty for the camera pass and for Find.
 */
#include "shell/ui/element/UIElementsContainer.h"

#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::vyk {

void UIElementsContainer::Fields(core::FieldTable& fields) {
    fields("items", items)("autoFindItems", autoFindItems)("rootTransform", rootTransform);
}

void UIElementsContainer::OnPlayerInputContextReady(ISceneController& sceneController,
                                                    const core::Handle<engine::SceneObject>& newRootTransform) {
    if (!rootTransform) {
        rootTransform = newRootTransform;
    }
    if (items.empty() && autoFindItems) {
        FindDirectChildren();
    }
    for (const auto& item : items) {
        item->OnPlayerInputContextReady(sceneController);
    }
}

void UIElementsContainer::OnFirstCameraReady() const {
    for (const auto& item : items) {
        item->OnFirstCameraReady();
    }
}

void UIElementsContainer::FindDirectChildren() {
    items = rootTransform->GetComponentsInChildren<BaseUIElementController>(true);
    // Drops elements deeper than a direct child, so that they are not reached both from here and
    // from an element that groups them. An element on the root itself fails the test too, which
    // keeps an owner out of its own list.
    std::erase_if(items, [this](const auto& item) { return item->Object().Parent() != rootTransform; });
}

BaseUIElementController* UIElementsContainer::Find(ElementTest matches) const {
    for (const auto& item : items) {
        if (item && matches(*item)) {
            return item.Get();
        }
    }
    // Direct items go before nested ones: if the first item groups a match and the second is
    // itself one, the second is returned.
    for (const auto& item : items) {
        if (auto* nested = item ? item->innerUIElements.Find(matches) : nullptr) {
            return nested;
        }
    }
    return nullptr;
}

} // namespace tarnwick::vyk
