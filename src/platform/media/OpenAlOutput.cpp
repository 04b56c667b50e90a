/*
 * Plays sounds by numbered voices, each of which lives in a map until it ends or is stopped. Play
 * measures a file once, then either shares a fully decoded buffer or gives the voice a reader of
 * its own. Update has to run regularly, as it feeds the streams and removes finished voices.
 */
#include "platform/media/OpenAlOutput.h"

#include "platform/RequireAsset.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace tarnwick::platform {

namespace {

constexpr float LONGEST_KEPT_SECONDS = 2;
/// Well below OpenAL's own limit; more than this at once is only noise.
constexpr std::size_t MOST_VOICES = 64;

void DestroyContext(ALCcontext* context) {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace

// The order of the members matters on destruction: voices go before the buffers they play, and
// both before the context, which goes before its device.
OpenAlOutput::OpenAlOutput(const engine::Device& assetSource, ALCdevice* output, const ALCint* attributes)
    : assets(assetSource), device(output, alcCloseDevice),
      context(output ? alcCreateContext(output, attributes) : nullptr, DestroyContext) {
    alcMakeContextCurrent(context.get());
}

void OpenAlOutput::Update() {
    for (auto& [id, voice] : voices) {
        // Refilling comes first, as it restarts a stream that ran dry with pieces left to play;
        // the check below then sees it playing.
        voice.Refill();
    }
    std::erase_if(voices, [](const auto& entry) { return !entry.second.IsPlaying(); });
}

void OpenAlOutput::SetPaused(bool paused) {
    if (context) {
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device.get());
    }
}

float OpenAlOutput::Length(const std::string& path) {
    auto known = lengths.find(path);
    if (known == lengths.end()) {
        known = lengths.emplace(path, Open(path)->Seconds()).first;
    }
    return known->second;
}

OpenAlOutput::Voice OpenAlOutput::Play(const std::string& path, const Settings& settings) {
    // The length is asked even when nothing will be heard, so a bad file throws on a silent output
    // too.
    const bool streamed = Length(path) > LONGEST_KEPT_SECONDS;
    const Voice voice = ++lastVoice;
    if (!context || voices.size() >= MOST_VOICES) {
        // The caller still gets a fresh number. As no voice has it, IsPlaying says false, and
        // Change and Stop do nothing.
        return voice;
    }
    if (streamed) {
        voices.try_emplace(voice, Open(path), settings);
    } else {
        voices.try_emplace(voice, Decoded(path), settings);
    }
    return voice;
}

void OpenAlOutput::Change(Voice voice, const Settings& settings) {
    if (const auto found = voices.find(voice); found != voices.end()) {
        found->second.Change(settings);
    }
}

void OpenAlOutput::Stop(Voice voice) {
    voices.erase(voice);
}

bool OpenAlOutput::IsPlaying(Voice voice) const {
    const auto found = voices.find(voice);
    return found != voices.end() && found->second.IsPlaying();
}

std::unique_ptr<VorbisReader> OpenAlOutput::Open(const std::string& path) const {
    return std::make_unique<VorbisReader>(RequireAsset(assets, path), path);
}

const OpenAlBuffer& OpenAlOutput::Decoded(const std::string& path) {
    if (!sounds.contains(path)) {
        // Opening comes before the entry is made, so a file that throws leaves no empty buffer
        // behind. Voices keep using the buffer, which a std::map never moves.
        const auto reader = Open(path);
        sounds[path].Fill(*reader, reader->Frames(), false);
    }
    return sounds.at(path);
}

} // namespace tarnwick::platform
