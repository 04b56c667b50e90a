/*
 * Finds the object's RectTransform on first use and keeps the pointer for later calls; an object
 * without one raises a DataError naming the component.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/SceneObject.h"

namespace tarnwick::engine {

RectTransform& Widget::GetRect() const {
    if (rect == nullptr) {
        rect = RectTransform::Of(Object());
    }
    if (rect == nullptr) {
        throw core::DataError(Name() + " needs a RectTransform");
    }
    return *rect;
}

} // namespace tarnwick::engine
