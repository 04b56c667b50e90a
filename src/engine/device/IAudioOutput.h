#pragma once

#include <string>

namespace tarnwick::engine {

/// Plays sound files. Without a sound device it plays nothing, and no voice is ever playing.
class IAudioOutput {
public:
    /// Never 0, and never reused; a voice that has ended is ignored.
    using Voice = unsigned;

    struct Settings {
        /// Linear, from 0 to 1.
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    virtual ~IAudioOutput() = default;

    /// In seconds. This and Play throw a DataError for a missing or broken file.
    virtual float Length(const std::string& path) = 0;
    virtual Voice Play(const std::string& path, const Settings& settings) = 0;
    virtual void Change(Voice voice, const Settings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

} // namespace tarnwick::engine
