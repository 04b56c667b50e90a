#pragma once

#include "shell/ui/element/OverlayScreens.h"

namespace tarnwick::code {
class HiddenDebugButtonController;
} // namespace tarnwick::code

namespace tarnwick::vyk {

/// Switches sound and music, carries the maker's links and the way into the debug console, and saves when it closes.
class GameSettingsScreenController : public BaseUIScreenWithBgOverlayController {
public:
    enum class AudioType { SOUND, MUSIC };

    /// The switch of one audio channel.
    struct SettingsButton {
        void Fields(core::FieldTable& fields);

        core::Handle<engine::Button> button;
        core::Handle<engine::SceneObject> activeIcon;
        core::Handle<engine::SceneObject> inactiveIcon;
        AudioType audioType = AudioType::SOUND;
    };

    void Fields(core::FieldTable& fields) override;

    void Show();
    void Close() override;

protected:
    void OnCreate() override;

private:
    void InitDebugButton() const;
    void ToggleAudio(AudioType type) const;
    void ShowAudioState() const;

    SettingsButton musicButton;
    SettingsButton soundButton;
    core::Handle<code::HiddenDebugButtonController> debugButton;
    core::Handle<engine::SceneObject> aboutUs;
};

} // namespace tarnwick::vyk
