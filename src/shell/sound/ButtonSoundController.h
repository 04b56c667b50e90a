#pragma once

#include "shell/controller/BaseController.h"

namespace tarnwick::code {
class AudioSoundSO;
class IAudioService;
} // namespace tarnwick::code

namespace tarnwick::engine {
class Button;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

class ConditionalActionButtonController;

/// Plays a sound when a button is tapped: "targetButton", or else the one on its own object.
class ButtonSoundController : public BaseController {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    void OnFirstFrame() override;

    virtual void ListenForTaps();
    virtual void PlayButtonSound() { PlayUISound(buttonSound); }
    void PlayUISound(code::AudioSoundSO* sound) const;

private:
    core::Handle<engine::Button> targetButton;
    code::AudioSoundSO* buttonSound = nullptr;
    core::Handle<code::IAudioService> audioService;
};

/// Plays another sound when a conditional button refuses the tap.
class ConditionalButtonSoundController : public ButtonSoundController {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    void ListenForTaps() override;
    void PlayButtonSound() override;

private:
    code::AudioSoundSO* conditionFalseButtonSound = nullptr;
    core::Handle<ConditionalActionButtonController> conditionalActionButton;
};

} // namespace tarnwick::vyk
