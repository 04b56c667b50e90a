/*
 * Hands the scene's music to the audio service at the first frame.
 */
#include "shell/sound/SceneMusicAutoPlayController.h"

#include "framework/audio/AudioSoundSO.h"
#include "framework/audio/IAudioService.h"
#include "framework/log/Log.h"

namespace tarnwick::vyk {

void SceneMusicAutoPlayController::Fields(core::FieldTable& fields) {
    fields("sceneMusic", sceneMusic);
}

void SceneMusicAutoPlayController::OnFirstFrame() {
    // Music is optional: a scene without any returns before the service is looked up, so it leaves
    // what is playing alone and logs no warning.
    if (sceneMusic == nullptr) {
        return;
    }
    if (const auto audioService = Locator().Get<code::IAudioService>()) {
        audioService->PlayMusic(sceneMusic);
    } else {
        code::Log::Warning("Can't locate AudioService in {}", Name());
    }
}

} // namespace tarnwick::vyk
