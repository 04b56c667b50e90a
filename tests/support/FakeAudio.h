/*
 * Keeps a voice for each playing clip and counts its remaining seconds down in Advance, which is
 * the only thing that ends a clip without Stop. `played` keeps the path of each clip even after
 * its voice is gone.
 */
#pragma once

#include "engine/device/IAudioOutput.h"

#include <map>
#include <vector>

namespace tarnwick::test {

/// Records what is played. Every clip lasts one second at normal pitch.
class FakeAudio final : public engine::IAudioOutput {
public:
    struct Playing {
        std::string path;
        Settings settings;
        double secondsLeft = 0;
    };

    float Length(const std::string& /*path*/) override { return 1; }

    Voice Play(const std::string& path, const Settings& settings) override {
        played.push_back(path);
        // Voices count up from 1 and are not reused, so an old one cannot reach a newer clip.
        voices.emplace(++lastVoice, Playing{path, settings, Length(path)});
        return lastVoice;
    }

    void Change(Voice voice, const Settings& settings) override {
        if (IsPlaying(voice)) {
            voices.at(voice).settings = settings;
        }
    }

    void Stop(Voice voice) override { voices.erase(voice); }
    bool IsPlaying(Voice voice) const override { return voices.contains(voice); }

    void Advance(double seconds) {
        for (auto& entry : voices) {
            // At pitch 2, a step of 0.25 seconds takes 0.5 off, so the clip ends after half a
            // second. A loop loses nothing and lasts until it is stopped.
            entry.second.secondsLeft -= entry.second.settings.loop ? 0 : seconds * entry.second.settings.pitch;
        }
        std::erase_if(voices, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
    }

    std::vector<std::string> played;
    std::map<Voice, Playing> voices;

private:
    Voice lastVoice = 0;
};

} // namespace tarnwick::test
