#pragma once

#include "platform/media/OpenAlVoice.h"

#include <AL/alc.h>

#include <map>

namespace tarnwick::engine {
class Device;
}

namespace tarnwick::platform {

/// Plays Ogg Vorbis files through OpenAL. Short sounds are decoded once and kept; music is streamed.
class OpenAlOutput final : public engine::IAudioOutput {
public:
    /// Takes over `output`; with a null one it stays silent. `attributes` are those of the context, ending with 0.
    OpenAlOutput(const engine::Device& assetSource, ALCdevice* output, const ALCint* attributes = nullptr);

    /// Call once a frame.
    void Update();
    /// Holds every sound where it is, and stops the mixing.
    void SetPaused(bool paused);

    float Length(const std::string& path) override;
    Voice Play(const std::string& path, const Settings& settings) override;
    void Change(Voice voice, const Settings& settings) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

private:
    std::unique_ptr<VorbisReader> Open(const std::string& path) const;
    const OpenAlBuffer& Decoded(const std::string& path);

    const engine::Device& assets;
    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device;
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context;
    std::map<std::string, float> lengths;
    std::map<std::string, OpenAlBuffer> sounds;
    std::map<Voice, OpenAlVoice> voices;
    Voice lastVoice = 0;
};

} // namespace tarnwick::platform
