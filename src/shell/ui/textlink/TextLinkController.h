#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace tarnwick::vyk {

/// Makes the links in the Text on its object open their addresses when they are tapped.
class TextLinkController : public engine::Component, public engine::IPointerHandler {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;
};

} // namespace tarnwick::vyk
