/*
 * Fills the shared hint with an item's data, puts it and its arrow beside the object that asked,
 * and then animates it in. Placement is worked out anew on each showing, in screen pixels, from
 * the origin's corners. The arrow is switched along with the panel through the panel's visibility
 * event.
 */
#include "shell/ui/quickhint/QuickHintPanelController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <glm/gtx/component_wise.hpp>

#include <algorithm>

namespace tarnwick::vyk {

namespace {

const engine::RectTransform& RectOf(const engine::SceneObject& object) {
    return core::Require(engine::RectTransform::Of(object));
}

float HeightOf(const engine::SceneObject& object) {
    return RectOf(object).LocalRect().Size().y;
}

} // namespace

void QuickHintPanelController::Fields(core::FieldTable& fields) {
    BaseUIItemController::Fields(fields);
    fields("hintOverAnchorOffset", hintOverAnchorOffset).Required("referenceCanvasSize", referenceCanvasSize);
    fields.Required("hintAnchor", hintAnchor);
}

void QuickHintPanelController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIItemController::OnPlayerInputContextReady(controller);
    ChangeVisibility.Subscribe(this, &QuickHintPanelController::OnChangeHintVisibility);
}

void QuickHintPanelController::ShowHint(const UIItemData& data, const engine::SceneObject& origin) {
    Init(data);
    PlaceBeside(origin);
    SwitchUIAnimated(true, ANIMATION_DURATION, true);
}

void QuickHintPanelController::HideHint() {
    SwitchUIAnimated(false, ANIMATION_DURATION, true);
}

void QuickHintPanelController::PlaceBeside(const engine::SceneObject& origin) const {
    const engine::Vec2 screen = engine::UISystem::Current().GetScreen().size;
    const auto [bottomLeft, topLeft, topRight, bottomRight] = RectOf(origin).WorldCorners();
    // Canvas units from the origin's edge to the panel's position, taken as its middle. A panel
    // 200 high, an arrow 40 high and a gap of 10 give 100 + 40 + 10 = 150 units, which at 1.5
    // pixels per unit is 225 pixels.
    const float distance = HeightOf(*Element()) / 2 + HeightOf(*hintAnchor) + hintOverAnchorOffset.y;
    const bool opensBelow = origin.Position().y > screen.y / 2;
    const bool isMirrored = origin.Position().x >= screen.x / 2;

    const float edge = opensBelow ? bottomLeft.y : topLeft.y;
    hintAnchor->SetPosition({(bottomLeft.x + bottomRight.x) / 2, edge, 0});
    // The arrow art points up, as is right for a panel below its origin; a panel above needs it
    // turned over about x. In the right half of the screen it is also mirrored about y.
    hintAnchor->SetRotation(engine::FromEuler({opensBelow ? 0 : 180, isMirrored ? 180 : 0, 0}));

    // Canvases scale by their narrower side, so on a screen taller than the reference the width sets the scale.
    const float pixelsPerUnit = glm::compMin(screen / referenceCanvasSize);
    const float offset = pixelsPerUnit * (opensBelow ? -distance : distance);
    Element()->SetPosition({BesideArrow(hintAnchor->Position().x, pixelsPerUnit), edge + offset, 0});
}

float QuickHintPanelController::BesideArrow(float arrowX, float pixelsPerUnit) const {
    // On a phone the bubble spans the screen; on a wider one it is narrower, and moves over to keep the arrow on it.
    const float keptX = Element()->Position().x;
    // How far the bubble's middle may lie from the arrow: half its width less one arrow width.
    // With a bubble of 600, an arrow of 60 and a scale of 1 that is 240, so for an arrow at 900 a
    // bubble resting at 540 moves to 660.
    const float reach =
        pixelsPerUnit * (RectOf(*Element()).LocalRect().Size().x / 2 - RectOf(*hintAnchor).LocalRect().Size().x);
    // A bubble no wider than two arrows leaves no reach. Its x is then kept, because std::clamp
    // needs a lower bound that is not above the upper one.
    return reach <= 0 ? keptX : std::clamp(keptX, arrowX - reach, arrowX + reach);
}

void QuickHintPanelController::OnChangeHintVisibility(bool isVisible) {
    SwitchVisibilityAnimated(hintAnchor, isVisible, VISIBILITY_DURATION, true);
}

} // namespace tarnwick::vyk
