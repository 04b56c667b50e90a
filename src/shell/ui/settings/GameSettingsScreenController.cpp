/*
 * Shows the settings popup and flips the player's music and sound switches, which live in the
 * player context and not in this screen. A click flips the stored flag, hands the settings to the
 * audio service and redraws the icons. Opening redraws them too, so they follow the stored flags.
 */
#include "shell/ui/settings/GameSettingsScreenController.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "framework/audio/IAudioService.h"
#include "framework/debug/HiddenDebugButtonController.h"
#include "rules/context/GameContext.h"
#include "rules/context/PlayerContext.h"
#include "rules/save/GameContextService.h"
#include "shell/config/ApplicationSettingsSO.h"

namespace tarnwick::vyk {

namespace {

/// The first raid teaches the game, and advertises nothing.
constexpr std::string_view RAID_TUTORIAL_SCENE = "RaidTutorial";

// Returns a reference into the player's settings, so that ToggleAudio can flip the flag in place.
// It is looked up on each call and not kept, and it needs the player context to be there. Every
// type but MUSIC selects the sound flag.
bool& AudioSwitch(GameSettingsScreenController::AudioType type) {
    auto& settings = core::Require(BaseController::Game().PlayerContext->AudioVolumeSettings.get());
    return type == GameSettingsScreenController::AudioType::MUSIC ? settings.MusicOn : settings.SoundOn;
}

} // namespace

void GameSettingsScreenController::SettingsButton::Fields(core::FieldTable& fields) {
    fields.Required("button", button).Required("activeIcon", activeIcon).Required("inactiveIcon", inactiveIcon);
    fields("audioType", audioType);
}

void GameSettingsScreenController::Fields(core::FieldTable& fields) {
    BaseUIScreenWithBgOverlayController::Fields(fields);
    fields.Required("musicButton", musicButton).Required("soundButton", soundButton);
    fields.Required("debugButton", debugButton).Required("aboutUs", aboutUs);
}

void GameSettingsScreenController::OnCreate() {
    InitCloseButtons();
    Game().GlobalUIContext.ShowGameSettingsPopup.Subscribe(this, &GameSettingsScreenController::Show);
    for (const SettingsButton* channel : {&musicButton, &soundButton}) {
        // The type is captured by value, because the loop's pointer is gone by the time of a
        // click.
        channel->button->Clicked.Subscribe(this, [this, type = channel->audioType] { ToggleAudio(type); });
    }
    InitDebugButton();
    // Looks at the scene being entered, so aboutUs is hidden on the way into the tutorial raid and
    // comes back with the next other scene.
    GetEngine().Scenes.ActiveSceneChanged.Subscribe(
        this, [this](const std::string&, const std::string& next) { aboutUs->SetActive(next != RAID_TUTORIAL_SCENE); });
}

void GameSettingsScreenController::Show() {
    ShowAudioState();
    SwitchAndOverlayUIAnimated(true);
}

void GameSettingsScreenController::Close() {
    // ToggleAudio makes no save call of its own; one save here covers however many clicks there
    // were.
    Service<GameContextService>().SaveGameContext();
    SwitchUIAnimated(false);
}

void GameSettingsScreenController::InitDebugButton() const {
    // The button is set up whatever the setting says; showDebugPanel only decides whether the
    // panel is also shown straight away.
    debugButton->Init(&Locator(), Object().Parent(), ApplicationController::APPLICATION_SCENE);
    if (App().AppSettings().showDebugPanel) {
        debugButton->ShowDebugPanel();
    }
}

void GameSettingsScreenController::ToggleAudio(AudioType type) const {
    bool& isOn = AudioSwitch(type);
    // The flip has to come first, since both the audio service and the icons take their state from
    // the stored settings.
    isOn = !isOn;
    Service<code::IAudioService>().SetVolume(Game().PlayerContext->AudioVolumeSettings);
    ShowAudioState();
}

void GameSettingsScreenController::ShowAudioState() const {
    for (const SettingsButton* channel : {&musicButton, &soundButton}) {
        const bool isOn = AudioSwitch(channel->audioType);
        channel->activeIcon->SetActive(isOn);
        channel->inactiveIcon->SetActive(!isOn);
    }
}

} // namespace tarnwick::vyk
