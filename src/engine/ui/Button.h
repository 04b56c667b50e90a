#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace tarnwick::engine {

/// Raises Clicked when it is tapped, and looks pressed while it is held.
class Button : public Component, public IPointerHandler {
public:
    void Fields(core::FieldTable& fields) override;

    bool IsInteractable() const;
    void SetInteractable(bool value);

    /// The calls that the scene binds under "onClick" run as well, and Clear does not remove them.
    core::Signal<> Clicked;
};

} // namespace tarnwick::engine
