#pragma once

#include "engine/assets/AssetReferences.h"
#include "engine/device/IVideoStream.h"
#include "engine/ui/Widget.h"

namespace tarnwick::engine {

/// Shows a video as large as fits its rectangle, in real time and without sound.
class VideoPlayer : public Graphic {
public:
    void Fields(core::FieldTable& fields) override;

    /// Starts from the beginning. Throws a DataError for a missing or broken file.
    void Play();
    /// The last picture stays.
    void Stop() { stream.reset(); }
    bool IsPlaying() const { return stream != nullptr; }

    float PreferredWidth(std::optional<float> height) const override;
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter, const Rect& area) const override;

    FileAddress Video;
    bool Loop = false;
    /// The video reached its end, and does not loop.
    core::Signal<> Finished;

protected:
    void OnFrame() override;

private:
    std::unique_ptr<IVideoStream> stream;
    Texture picture;
    double seconds = 0;
};

} // namespace tarnwick::engine
