#pragma once

#include "shell/controller/BaseController.h"

namespace tarnwick::code {
class AudioSoundSO;
} // namespace tarnwick::code

namespace tarnwick::vyk {

/// Starts its scene's music, unless that is playing already.
class SceneMusicAutoPlayController : public BaseController {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    void OnFirstFrame() override;

private:
    code::AudioSoundSO* sceneMusic = nullptr;
};

} // namespace tarnwick::vyk
