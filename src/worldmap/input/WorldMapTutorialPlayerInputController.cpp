/*
 * Puts a switch in front of the map's handling of taps, while OnTap is raised for each tap
 * whatever the switch says. Finger movement is not overridden and so passes unfiltered.
 */
#include "worldmap/input/WorldMapTutorialPlayerInputController.h"

namespace tarnwick::vyk {

void WorldMapTutorialPlayerInputController::OnPlayerInputContextReady(ISceneController& controller) {
    WorldMapPlayerInputController::OnPlayerInputContextReady(controller);
    // The map starts closed to taps, until EnableMapInput is called.
    DisableMapInput();
}

void WorldMapTutorialPlayerInputController::EnableMapInput() {
    code::Log::log(code::LogPrefix::INPUT, "Map input enabled!");
    mapInputEnabled = true;
}

void WorldMapTutorialPlayerInputController::DisableMapInput() {
    code::Log::log(code::LogPrefix::INPUT, "Map input disabled!");
    mapInputEnabled = false;
}

void WorldMapTutorialPlayerInputController::OnFingerUp(const engine::Finger& finger) {
    // The tap that leads to a step which opens the map is not itself meant for the map.
    const bool wasMapInputEnabled = mapInputEnabled;
    // Listeners may flip the switch here. If one enables the map, this tap is still held back and
    // the next goes through; if one disables it, this tap still goes through.
    OnTap();
    code::Log::log(code::LogPrefix::INPUT,
                   "WorldMapTutorialPlayerInputController.OnFingerUp isMapInputEnabledOnEventStart = {0}",
                   wasMapInputEnabled ? "True" : "False");
    if (wasMapInputEnabled) {
        WorldMapPlayerInputController::OnFingerUp(finger);
    }
}

} // namespace tarnwick::vyk
