/*
 * Decodes Ogg Vorbis from memory to 16-bit samples through vorbisfile, which reads the bytes as if
 * they were a file. The constructor checks the format and notes its properties; after that, each
 * Read continues where the last one stopped.
 */
#include "platform/media/VorbisReader.h"

#include "core/Errors.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>

namespace tarnwick::platform {

VorbisReader::VorbisReader(std::string fileBytes, std::string_view source)
    : bytes(std::move(fileBytes)), file(std::make_unique<OggVorbis_File>()) {
    // The stream reads straight from `bytes`, which therefore must stay unchanged until ov_clear.
    std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
    // Once it is open, the decoder owns the stream.
    if (stream == nullptr || ov_open(stream, file.get(), nullptr, 0) != 0) {
        // After a failed ov_open the stream still belongs to the caller.
        if (stream != nullptr) {
            std::fclose(stream);
        }
        throw core::DataError(fmt::format("{}: not an Ogg Vorbis file", source));
    }
    const vorbis_info& info = *ov_info(file.get(), -1);
    channels = info.channels;
    rate = static_cast<int>(info.rate);
    frames = ov_pcm_total(file.get(), -1);
    if (channels > 2 || frames <= 0) {
        // The destructor does not run when the constructor throws, so the decoder is closed here.
        ov_clear(file.get());
        throw core::DataError(fmt::format("{}: the sound is empty, or has more than two channels", source));
    }
}

VorbisReader::~VorbisReader() {
    ov_clear(file.get());
}

std::span<std::int16_t> VorbisReader::Read(std::span<std::int16_t> samples, bool loop) {
    std::size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        const auto rest = samples.subspan(filled);
        const long count =
            ov_read(file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                    std::endian::native == std::endian::big, sizeof(std::int16_t), 1, nullptr);
        if (count > 0) {
            // ov_read counts bytes and may return far fewer than asked for: 4096 bytes are 2048
            // samples, and the loop asks for the rest.
            filled += count / sizeof(std::int16_t);
            justRewound = false;
        } else if (count != OV_HOLE) {
            // The end and errors other than a hole both arrive here. When looping, the same buffer
            // is filled on from the start, so the seam has no gap. A rewind that yields no samples
            // ends the loop, which would otherwise run forever.
            if (!loop || justRewound || ov_pcm_seek(file.get(), 0) != 0) {
                break;
            }
            justRewound = true;
        }
    }
    return samples.first(filled);
}

} // namespace tarnwick::platform
