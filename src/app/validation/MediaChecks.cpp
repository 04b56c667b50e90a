/*
 * Decodes the media files in full to find faults that show only in decoding. CheckMedia takes each
 * ending in the table of decoders, lists the files that have it, and hands those with a sound
 * container to their decoder. A decoder reports by throwing and its output is dropped; Attempt
 * turns the exception into a problem and goes on with the next file.
 */
#include "app/validation/Validation.h"
#include "engine/assets/FileContainers.h"
#include "engine/assets/Model.h"
#include "engine/render/Texture.h"
#include "platform/gl/Picture.h"
#include "platform/media/TheoraStream.h"
#include "platform/media/VorbisReader.h"
#include "platform/text/FreeTypeGlyphSource.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

namespace {

void DecodeSound(const std::string& bytes, const std::string& path) {
    platform::VorbisReader reader(bytes, path);
    // The buffer has room for 4096 frames, a frame being one sample for each channel: 8192 samples
    // in stereo. The division in the loop turns samples back into frames, so a full stereo read
    // adds 8192 / 2 = 4096.
    std::vector<std::int16_t> samples(std::size_t{4096} * reader.Channels());
    std::int64_t frames = 0;
    for (auto read = reader.Read(samples, false); !read.empty(); read = reader.Read(samples, false)) {
        frames += std::ssize(read) / reader.Channels();
    }
    // Decoding can end without an exception and still fall short, so the frames that came out are
    // compared with the number the reader states.
    if (frames != reader.Frames()) {
        throw core::DataError(fmt::format("{}: it decodes to {} of its {} frames", path, frames, reader.Frames()));
    }
}

void DecodeVideo(const std::string& bytes, const std::string& path) {
    const auto video = platform::OpenTheoraStream(bytes, path);
    engine::Texture picture;
    // The body is empty because Advance does the work: the time moves on by one second a step
    // until it returns false. The same picture is reused throughout, and its size is read after
    // the loop.
    for (double seconds = 0; video->Advance(seconds, picture); ++seconds) {
    }
    const glm::ivec2 size = picture.size;
    // Both sides must be positive, and the larger one may equal the limit but not pass it.
    if (size.x <= 0 || size.y <= 0 || std::max(size.x, size.y) > engine::LARGEST_PICTURE_SIDE) {
        throw core::DataError(fmt::format("{}: its pictures are {}x{} pixels: a side must be 1 to {}", path, size.x,
                                          size.y, engine::LARGEST_PICTURE_SIDE));
    }
}

using Decoder = void (*)(const std::string& bytes, const std::string& path);

/// By the ending of a file's name, the decoder that the game loads it with.
const std::map<std::string, Decoder>& Decoders() {
    // The table is built on the first call and then shared. Its lambdas capture nothing, which
    // lets them convert to the plain function pointer Decoder.
    static const std::map<std::string, Decoder> DECODERS{
        {".png", [](const std::string& bytes, const std::string& path) { platform::Picture::FromPng(bytes, path); }},
        {".ogg", DecodeSound},
        {".ogv", DecodeVideo},
        {".glb", [](const std::string& bytes, const std::string& path) { engine::Model::FromGlb(bytes, path); }},
        {".ttf", [](const std::string& bytes, const std::string& path) { platform::DecodeFont(bytes, path); }},
    };
    return DECODERS;
}

} // namespace

Problems CheckMedia() {
    const engine::AssetLibrary& assets = engine::Engine::Current().Assets;
    Problems problems;
    for (const auto& [ending, decode] : Decoders()) {
        for (const auto& path : assets.List("", ending)) {
            // With an Attempt for each file, a failure to read or decode one adds a line and does
            // not stop the rest.
            Attempt(problems, [&] {
                // A file that is not whole is named by the check of the containers, which the game makes too.
                if (const auto bytes = assets.ReadFile(path);
                    engine::ContainerFault(path, core::BytesPart(bytes)).empty()) {
                    decode(bytes, path);
                }
            });
        }
    }
    return problems;
}

} // namespace tarnwick::vyk
