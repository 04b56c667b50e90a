/*
 * Turns a tap into an opened address by asking the object's Text which link lies at the tapped
 * position; a tap beside the links does nothing.
 */
#include "shell/ui/textlink/TextLinkController.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"

namespace tarnwick::vyk {

void TextLinkController::OnPointerClick(const engine::PointerEvent& event) {
    if (const auto address = Object().GetComponent<engine::Text>()->LinkAt(event.position)) {
        GetEngine().GetDevice().OpenAddress(*address);
    }
}

} // namespace tarnwick::vyk
