/*
 * Plays a video by pulling pictures from a device stream. Play opens the stream, OnFrame advances
 * it by real time, and Paint draws the picture filled last, which outlives the stream.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/Engine.h"
#include "engine/ui/Painter.h"

namespace tarnwick::engine {

void VideoPlayer::Fields(core::FieldTable& fields) {
    fields("video", Video)("loop", Loop);
}

void VideoPlayer::Play() {
    stream = GetEngine().GetDevice().OpenVideo(Video.path);
    seconds = 0;
    // Fetches the first picture at once, so that the preferred size can be taken from it when the
    // content is invalidated.
    stream->Advance(seconds, picture);
    GetRect().InvalidateContent();
}

float VideoPlayer::PreferredWidth(std::optional<float> height) const {
    const Vec2 size = picture.size;
    // A picture of 1920 by 1080 at height 540 prefers a width of 960.
    return height && size.y > 0 ? *height * size.x / size.y : size.x;
}

float VideoPlayer::PreferredHeight(float width) const {
    const Vec2 size = picture.size;
    return size.x > 0 ? width * size.y / size.x : 0;
}

void VideoPlayer::Paint(Painter& painter, const Rect& area) const {
    if (!picture.pixels.empty()) {
        painter.Quad(&picture, Inscribed(area, picture.size, Vec2(0.5F)), Painter::WHOLE_TEXTURE, painter.Shade({}));
    }
}

void VideoPlayer::OnFrame() {
    if (!stream) {
        return;
    }
    seconds += GetEngine().Time.RealDeltaTime;
    // Taken out meanwhile, so that a stream that throws is not asked again.
    auto playing = std::move(stream);
    if (playing->Advance(seconds, picture)) {
        stream = std::move(playing);
    } else if (Loop) {
        Play();
    } else {
        // The stream is already gone here, so a handler sees IsPlaying as false and may call Play
        // again.
        Finished();
    }
}

} // namespace tarnwick::engine
