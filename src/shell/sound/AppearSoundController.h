#pragma once

#include "shell/controller/BaseController.h"

namespace tarnwick::code {
class AudioSoundSO;
} // namespace tarnwick::code

namespace tarnwick::vyk {

/// Plays a sound whenever its object is shown, as a window or a tip does.
class AppearSoundController : public BaseController {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    void OnEnable() override { hasAppeared = true; }

    /// Waits for the frame's end, so that an object which a scene hides as it starts stays silent.
    void OnLateFrame() override;

private:
    code::AudioSoundSO* sound = nullptr;
    bool hasAppeared = false;
};

} // namespace tarnwick::vyk
