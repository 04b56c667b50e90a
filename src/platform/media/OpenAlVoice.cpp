/*
 * Wraps OpenAL buffers and sources. A short sound attaches one shared buffer and leaves looping to
 * OpenAL. A stream instead cycles six buffers of its own through the source's queue: Refill takes
 * back the played ones, fills them from the reader and queues them again, until the reader has no
 * more.
 */
#include "platform/media/OpenAlVoice.h"

#include <vector>

namespace tarnwick::platform {

namespace {

/// The whole queue then lasts over a second, longer than any frame stalls.
constexpr std::int64_t FRAMES_IN_A_PIECE = 8192;

} // namespace

bool OpenAlBuffer::Fill(VorbisReader& reader, std::int64_t frames, bool loop) {
    std::vector<std::int16_t> room(frames * reader.Channels());
    const auto samples = reader.Read(room, loop);
    if (!samples.empty()) {
        alBufferData(name, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), reader.Rate());
    }
    // With nothing read, the buffer keeps its former contents and must not be queued.
    return !samples.empty();
}

OpenAlVoice::OpenAlVoice(const OpenAlBuffer& sound, const Settings& settings) {
    alGenSources(1, &source);
    Change(settings);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(sound.Name()));
    alSourcePlay(source);
}

OpenAlVoice::OpenAlVoice(std::unique_ptr<VorbisReader> reader, const Settings& settings)
    : stream(std::make_unique<Stream>()) {
    stream->reader = std::move(reader);
    alGenSources(1, &source);
    // The first Refill already decodes ahead, so it needs the reader and the loop setting in
    // place. It also starts the source.
    Change(settings);
    Refill();
}

OpenAlVoice::~OpenAlVoice() {
    // The source goes before the stream's buffers, since OpenAL does not delete a buffer that a
    // source still uses.
    alDeleteSources(1, &source);
}

void OpenAlVoice::Change(const Settings& settings) {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    if (stream) {
        // The reader does the looping here: AL_LOOPING would repeat just the queued pieces. Pieces
        // already queued are not affected by a change.
        stream->loop = settings.loop;
    } else {
        alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    }
}

void OpenAlVoice::Refill() {
    if (!stream) {
        return;
    }
    // Asked first: a source that stops later still holds played pieces, and starting it would repeat them.
    const bool stopped = Property(AL_SOURCE_STATE) != AL_PLAYING;
    for (ALint played = Property(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(source, 1, &piece);
    }
    std::size_t queued = Property(AL_BUFFERS_QUEUED);
    // Pieces come back in the order they were queued, so the one at `next` is free whenever the
    // queue is not full. With 6 queued and 2 played, 4 remain and two are filled. A short last
    // piece still counts; the empty read after it ends the stream.
    while (queued < stream->pieces.size() && !stream->exhausted) {
        OpenAlBuffer& piece = stream->pieces[stream->next];
        stream->exhausted = !piece.Fill(*stream->reader, FRAMES_IN_A_PIECE, stream->loop);
        if (!stream->exhausted) {
            const ALuint name = piece.Name();
            alSourceQueueBuffers(source, 1, &name);
            stream->next = (stream->next + 1) % stream->pieces.size();
            ++queued;
        }
    }
    if (stopped && queued > 0) {
        alSourcePlay(source);
    }
}

bool OpenAlVoice::IsPlaying() const {
    // A stream with more to decode counts as playing even if its source ran dry, so that it is
    // kept for the next Refill.
    return (stream && !stream->exhausted) || Property(AL_SOURCE_STATE) == AL_PLAYING;
}

ALint OpenAlVoice::Property(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace tarnwick::platform
