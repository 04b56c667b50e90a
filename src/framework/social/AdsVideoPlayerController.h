#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/VideoPlayer.h"

namespace tarnwick::code {

/// Starts the promotional video in the VideoPlayer on its object.
class AdsVideoPlayerController : public engine::Component {
protected:
    void OnFirstFrame() override { Object().GetComponent<engine::VideoPlayer>()->Play(); }
};

} // namespace tarnwick::code
