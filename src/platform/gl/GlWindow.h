#pragma once

#include "engine/math/Math.h"

#include <memory>

struct SDL_Window;

namespace tarnwick::platform {

/// A window with a current OpenGL ES 3 context. A process has one at a time.
class GlWindow {
public:
    enum class Kind { VISIBLE, OFFSCREEN };

    /// A size of zero is a phone's, made smaller where the desktop needs it. Throws when there is no display or no
    /// OpenGL ES 3.
    GlWindow(Kind kind, glm::ivec2 size);

    /// The pixels that the game draws on, from the window's bottom left corner: all of them, or the middle of a window
    /// that is wider than a tablet held upright.
    engine::Rect Surface() const;
    /// From a share of the window's width and height, counted from its top left corner, to a pixel of the surface.
    engine::Vec2 ToSurface(engine::Vec2 share) const;
    glm::ivec2 SizeInPixels() const;
    /// In the units of mouse events.
    glm::ivec2 SizeInPoints() const;

    void SetIcon(std::string_view png);
    void Swap();

private:
    /// Keeps SDL's video running for as long as the window needs it.
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace tarnwick::platform
