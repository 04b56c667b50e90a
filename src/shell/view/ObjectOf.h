#pragma once

#include "engine/scene/SceneObject.h"

namespace tarnwick::vyk {

/// The scene object of a view that is known only by its interface. Throws when the view is gone.
template <class View> engine::SceneObject& ObjectOf(const core::Handle<View>& view) {
    return view.template Cast<engine::Component>()->Object();
}

} // namespace tarnwick::vyk
