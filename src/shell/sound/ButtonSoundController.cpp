/*
 * Ties taps to sounds: at the first frame the controller finds the audio service, then subscribes
 * to the source of the taps. The subclass replaces both the source and the choice of sound,
 * listening to a conditional button and picking by the result of its condition. Both play through
 * PlayUISound.
 */
#include "shell/sound/ButtonSoundController.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioSoundSO.h"
#include "framework/audio/IAudioService.h"
#include "framework/log/Log.h"
#include "shell/ui/conditionalbutton/ConditionalActionButtonController.h"

namespace tarnwick::vyk {

void ButtonSoundController::Fields(core::FieldTable& fields) {
    fields("targetButton", targetButton)("buttonSound", buttonSound);
}

void ButtonSoundController::OnFirstFrame() {
    audioService = Locator().Get<code::IAudioService>();
    // Subscribing only when the service exists is what lets PlayUISound use it without a test.
    if (audioService) {
        ListenForTaps();
    } else {
        code::Log::Warning("Can't locate AudioService in {}, no sound will be played", Name());
    }
}

void ButtonSoundController::ListenForTaps() {
    const auto button = targetButton ? targetButton : Object().GetComponent<engine::Button>();
    // PlayButtonSound is virtual, so a subclass that overrides it is called through this
    // subscription too.
    button->Clicked.Subscribe(this, &ButtonSoundController::PlayButtonSound);
}

void ButtonSoundController::PlayUISound(code::AudioSoundSO* sound) const {
    audioService->PlaySound(sound, {}, true);
}

void ConditionalButtonSoundController::Fields(core::FieldTable& fields) {
    ButtonSoundController::Fields(fields);
    fields("conditionFalseButtonSound", conditionFalseButtonSound)("conditionalActionButton", conditionalActionButton);
}

// Replaces the base's subscription instead of adding to it, so a tap gives one sound. An empty
// field falls back to the conditional button on the same object.
void ConditionalButtonSoundController::ListenForTaps() {
    if (!conditionalActionButton) {
        conditionalActionButton = Object().GetComponent<ConditionalActionButtonController>();
    }
    // Not the button's own click: by then an action that spent the last of an item has turned the condition false.
    conditionalActionButton->Tapped.Subscribe(this, &ConditionalButtonSoundController::PlayButtonSound);
}

void ConditionalButtonSoundController::PlayButtonSound() {
    // The button evaluates its condition before it raises Tapped, so this is the result for the
    // present tap, not for an earlier check.
    if (conditionalActionButton->ConditionValue()) {
        ButtonSoundController::PlayButtonSound();
    } else {
        PlayUISound(conditionFalseButtonSound);
    }
}

} // namespace tarnwick::vyk
