#pragma once

#include "engine/device/IAudioOutput.h"
#include "platform/media/VorbisReader.h"

#include <AL/al.h>

#include <array>

namespace tarnwick::platform {

/// Owns decoded sound in OpenAL's memory.
class OpenAlBuffer {
public:
    OpenAlBuffer() { alGenBuffers(1, &name); }
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;
    ~OpenAlBuffer() { alDeleteBuffers(1, &name); }

    /// Replaces the sound with the reader's next frames; false when it has none left.
    bool Fill(VorbisReader& reader, std::int64_t frames, bool loop);
    ALuint Name() const { return name; }

private:
    ALuint name = 0;
};

/// One sound being played: a short one from its buffer, or a long one decoded piece by piece.
class OpenAlVoice {
public:
    using Settings = engine::IAudioOutput::Settings;

    /// The buffer must outlive the voice.
    OpenAlVoice(const OpenAlBuffer& sound, const Settings& settings);
    OpenAlVoice(std::unique_ptr<VorbisReader> reader, const Settings& settings);
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    ~OpenAlVoice();

    void Change(const Settings& settings);
    /// Keeps a stream's queue full.
    void Refill();
    bool IsPlaying() const;

private:
    struct Stream {
        std::unique_ptr<VorbisReader> reader;
        /// A ring, of which `next` is the one to queue next.
        std::array<OpenAlBuffer, 6> pieces;
        std::size_t next = 0;
        bool loop = false;
        bool exhausted = false;
    };

    ALint Property(ALenum property) const;

    ALuint source = 0;
    std::unique_ptr<Stream> stream;
};

} // namespace tarnwick::platform
