#pragma once

#include "shell/ui/item/BaseUIItemController.h"

namespace tarnwick::vyk {

/// The hint that all hint buttons of a scene share: one row, and an arrow that points at the button that is held.
class QuickHintPanelController : public BaseUIItemController {
public:
    static constexpr float ANIMATION_DURATION = 0.1F;

    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

    /// Opens below an origin in the upper half of the screen, and above any other.
    void ShowHint(const UIItemData& data, const engine::SceneObject& origin);
    void HideHint();

private:
    void PlaceBeside(const engine::SceneObject& origin) const;
    /// The bubble's x, in pixels, that keeps it over an arrow at that x.
    float BesideArrow(float arrowX, float pixelsPerUnit) const;
    void OnChangeHintVisibility(bool isVisible);

    /// Its y is the gap between the arrow and the panel.
    engine::Vec2 hintOverAnchorOffset{0};
    engine::Vec2 referenceCanvasSize{0};

    /// The arrow: it points up, and its pivot is its tip.
    core::Handle<engine::SceneObject> hintAnchor;
};

} // namespace tarnwick::vyk
