#pragma once

#include "worldmap/input/WorldMapPlayerInputController.h"

namespace tarnwick::vyk {

/// Reports every tap to the tutorial, and lets it reach the map only while the tutorial allows. Drags are always free.
class WorldMapTutorialPlayerInputController : public WorldMapPlayerInputController {
public:
    void OnPlayerInputContextReady(ISceneController& controller) override;

    void EnableMapInput();
    void DisableMapInput();

    core::Signal<> OnTap;

protected:
    void OnFingerUp(const engine::Finger& finger) override;

private:
    bool mapInputEnabled = false;
};

} // namespace tarnwick::vyk
