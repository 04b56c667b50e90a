#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace tarnwick::platform {

/// Decodes a mono or stereo Ogg Vorbis file that is held in memory.
class VorbisReader {
public:
    /// Throws a DataError that names `source`.
    VorbisReader(std::string fileBytes, std::string_view source);
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader();

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    std::int64_t Frames() const { return frames; }
    float Seconds() const { return static_cast<float>(frames) / static_cast<float>(rate); }

    /// Decodes interleaved samples and returns those it filled: fewer than asked for only at the end.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples, bool loop);

private:
    std::string bytes;
    std::unique_ptr<OggVorbis_File> file;
    int channels = 0;
    int rate = 0;
    std::int64_t frames = 0;
};

} // namespace tarnwick::platform
