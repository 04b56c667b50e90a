/*
 * Opens and closes a window at a point in the world by scaling it between nothing and full size.
 * Both animations wait their turn on the sequencer, and showing first puts in a wait for the
 * camera.
 */
#include "worldmap/ui/BaseWorldMapInfoWindowController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "rules/context/WorldMapPlayerInputContext.h"

namespace tarnwick::vyk {

void BaseWorldMapInfoWindowController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields("cameraFocusOffset", cameraFocusOffset);
}

void BaseWorldMapInfoWindowController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    inputContext = controller.InputContext().Cast<WorldMapPlayerInputContext>();
}

void BaseWorldMapInfoWindowController::ShowAnimated(engine::Vec3 position) {
    ChangeVisibility(true);
    // The wait below holds its own copy of this handle, and an empty one ends it at once.
    const core::Handle<IWorldMapCameraView> camera = inputContext->Camera.Value();
    // The offset's y is added to z, since the map is panned in x and z: position (10, 0, 5) with
    // offset (2, -3) sends the camera to (12, 0, 2).
    camera->MoveToPosition(position.x + cameraFocusOffset.x, position.y, position.z + cameraFocusOffset.y);
    // Opened before the camera is there, the window would grow wherever the area happened to be: under the HUD.
    Sequencer().EnqueueAnimation(code::WaitAnimationProvider([camera] { return !camera || !camera->IsGliding(); }, this,
                                                             "info screen waits for the camera"));
    Sequencer().EnqueueAnimation(code::TweenAnimationProvider(ScaleBetween(0, 1), "info screen show", [this, position] {
        constexpr float OVERLAP = 0.5F;
        engine::SceneObject& window = *Element();
        // The rect's height is local, so the parent's scale turns it into world units: 400 at a
        // scale of 0.01 is 4, which lifts the window by 3.5. Its own scale is left out, as that is
        // what the tween changes.
        const float height =
            core::Require(engine::RectTransform::Of(window)).LocalRect().Size().y * window.Parent()->WorldScale().y;
        // Set to nothing before the object is activated, or the window could flash up at its
        // former size.
        window.SetLocalScale(engine::Vec3(0));
        window.SetPosition(position + engine::UP * (height - OVERLAP));
        Object().SetActive(true);
    }));
}

void BaseWorldMapInfoWindowController::HideAnimated() {
    ChangeVisibility(false);
    // Deactivated when the tween ends, so the window stays active, and its buttons with it, while
    // it shrinks.
    Sequencer().EnqueueAnimation(code::TweenAnimationProvider(ScaleBetween(1, 0), "info screen hide", {},
                                                              [this] { Object().SetActive(false); }));
}

engine::Tween BaseWorldMapInfoWindowController::ScaleBetween(float from, float to) {
    return engine::tween::Value(this, from, to, VISIBILITY_DURATION,
                                [this](float scale) { Element()->SetLocalScale(engine::Vec3(scale)); });
}

} // namespace tarnwick::vyk
