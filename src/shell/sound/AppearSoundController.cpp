/*
 * Notes each enabling in a flag and plays the sound at the late frame, which clears the flag, so
 * several enablings before it give one sound.
 */
#include "shell/sound/AppearSoundController.h"

#include "framework/audio/AudioSoundSO.h"
#include "framework/audio/IAudioService.h"

#include <utility>

namespace tarnwick::vyk {

void AppearSoundController::Fields(core::FieldTable& fields) {
    fields.Required("sound", sound);
}

void AppearSoundController::OnLateFrame() {
    if (std::exchange(hasAppeared, false)) {
        Service<code::IAudioService>().PlaySound(sound);
    }
}

} // namespace tarnwick::vyk
