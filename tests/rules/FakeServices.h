#pragma once

#include "framework/audio/IAudioService.h"
#include "framework/i18n/II18nService.h"
#include "rules/save/IGameContextSaveLoadService.h"

namespace tarnwick::vyk {

/// Keeps the save as JSON text in memory.
class FakeSaveLoadService : public core::Owner, public IGameContextSaveLoadService {
public:
    // Each save replaces the one before it; Saves tells how many there were.
    void Save(const GameContextPersistentData& data) override {
        Text = core::ToJsonText(data, false);
        ++Saves;
    }

    /// Only counted: Text and Saves stand for what play saved.
    void SaveNewGame(const GameContextPersistentData& /*data*/) override { ++NewGames; }

    std::optional<GameContextPersistentData> Load() override {
        // Empty text stands for a player without a save and must not reach the JSON reader.
        if (Text.empty()) {
            return std::nullopt;
        }
        return core::FromJsonText<GameContextPersistentData>(Text, {"save", core::ReadContext::Mode::LAX});
    }

    void KeepRejectedSave() override { ++Rejections; }
    void KeepAsItWas(const std::string& leftOut) override { LeftOut.push_back(leftOut); }

    // Public, so a test can read what was saved or put in a save of its own before Load.
    std::string Text;
    int Saves = 0;
    int NewGames = 0;
    int Rejections = 0;
    std::vector<std::string> LeftOut;
};

/// Translates a key to itself in angle brackets, on a German device.
class FakeI18nService : public core::Owner, public code::II18nService {
public:
    bool IsLocaleLoaded() const override { return true; }
    std::string DefaultLocale() const override { return "en"; }
    // Stays empty, as nothing fills it.
    const TextsByKey& Dictionary() const override { return texts; }
    std::string GetDeviceLocale() const override { return "de"; }
    // The callback is dropped, so code that waits for it would wait forever; IsLocaleLoaded is
    // true from the start instead.
    void LoadLocale(const std::string&, core::Action) override {}
    // The arguments are ignored, so a test sees which key was asked for but not what was filled
    // in.
    std::string Text(const std::string& key, const std::vector<std::string>&) const override { return "<" + key + ">"; }

private:
    TextsByKey texts;
};

/// Holds the two switches and plays nothing.
class FakeAudioService : public core::Owner, public code::IAudioService {
public:
    std::shared_ptr<code::AudioVolumeSettings> Volume() override { return volume; }
    // Replaces the shared object itself: whoever still holds the earlier pointer from Volume()
    // does not see the new settings.
    void SetVolume(std::shared_ptr<code::AudioVolumeSettings> settings) override { volume = std::move(settings); }
    // The sound callbacks here and below are never called.
    void PlaySound(code::AudioSoundSO*, code::SoundCallback, bool) override {}
    void PlaySound(code::AudioSoundSO*, float, code::SoundCallback, bool) override {}
    int PlayLoopSound(code::AudioSoundSO*, bool, code::SoundCallback, bool) override { return NO_SOURCE; }
    void StopLoopSound(int) override {}
    void StopSounds() override {}
    void PlayMusic(code::AudioSoundSO*, bool) override {}
    void StopMusic() override {}
    void SuspendMusic() override {}
    void ResumeMusic() override {}

private:
    // Created up front, so Volume() gives a usable object before SetVolume is first called.
    std::shared_ptr<code::AudioVolumeSettings> volume = std::make_shared<code::AudioVolumeSettings>();
};

} // namespace tarnwick::vyk
