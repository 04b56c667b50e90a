/*
 * Links a controller to its scene and, at the next scene change, unsubscribes before the cleanup
 * hook runs, so that one link cleans up once.
 */
#include "shell/controller/BaseSceneAwareController.h"

namespace tarnwick::vyk {

void BaseSceneAwareController::OnPlayerInputContextReady(ISceneController& controller) {
    sceneController = &controller;
    App().OnSceneChange.Subscribe(this, &BaseSceneAwareController::OnSceneChange);
}

void BaseSceneAwareController::OnSceneChange() {
    App().OnSceneChange.Unsubscribe(this, &BaseSceneAwareController::OnSceneChange);
    OnSceneChangeCleanup();
}

} // namespace tarnwick::vyk
