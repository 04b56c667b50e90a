#pragma once

namespace tarnwick::engine {

struct Texture;

/// One video file being decoded.
class IVideoStream {
public:
    virtual ~IVideoStream() = default;

    /// Decodes up to that time, which never goes back, into `picture`; false once the video has ended.
    virtual bool Advance(double seconds, Texture& picture) = 0;
};

} // namespace tarnwick::engine
