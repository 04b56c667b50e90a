/*
 * Starts SDL's video, opens a window and makes an OpenGL ES 3 context for it, in that order, and
 * takes them down in reverse through the order of the members. A failure on the way throws, and
 * what was already built is released. Afterwards the class answers questions of size: Surface
 * finds the upright area to draw on within the window's pixels, and ToSurface maps a pointer's
 * place into it.
 */
#include "platform/gl/GlWindow.h"

#include "core/Errors.h"
#include "platform/gl/Picture.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

namespace tarnwick::platform {

namespace {

constexpr glm::ivec2 PHONE_SIZE{540, 1170};
constexpr glm::ivec2 SMALLEST_SIZE{180, 320};
constexpr int ROOM_FOR_TITLE_BAR = 64;
constexpr float WIDEST_ASPECT = 0.75F;

/// The software rasteriser frees and takes back megabytes in every frame. If malloc returns them to the system in
/// between, frames take twice as long.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // Blocks below 32 MiB come from the heap instead of a mapping of their own, which would go
    // back to the system when freed. The heap is trimmed only once 256 MiB lie free at its top.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

/// What a graphics driver keeps in its globals would count as leaked once SDL unloads it.
void KeepDriversLoadedForLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
    const auto pin = [](dl_phdr_info* library, std::size_t /*size*/, void* /*data*/) {
        // RTLD_NOLOAD finds only what is loaded already, and RTLD_NODELETE then keeps it there for
        // good. The driver must therefore be loaded first, which is why the constructor calls this
        // after making the context.
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(pin, nullptr);
#endif
}

/// SDL falls back on drivers that show nothing, which only someone who asked for them wants.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // An empty hint counts as no wish. For Kind::OFFSCREEN the constructor has set the hint, so
    // that driver passes.
    return (driver == "offscreen" || driver == "dummy") && (wanted == nullptr || *wanted == '\0');
}

glm::ivec2 SizeThatFitsDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return PHONE_SIZE;
    }
    // A desktop 768 high leaves 704, and a width of 704 * 540 / 1170 = 324. Multiplying first
    // keeps the integer division from losing the aspect.
    const int height = std::clamp(desktop.h - ROOM_FOR_TITLE_BAR, SMALLEST_SIZE.y, PHONE_SIZE.y);
    return {height * PHONE_SIZE.x / PHONE_SIZE.y, height};
}

SDL_Window* OpenWindow(glm::ivec2 size) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The window needs no depth of its own, since the view is drawn in a target that has one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow("Quorvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

GlWindow::VideoSystem::VideoSystem(Kind kind) {
    KeepFreedMemory();
    if (kind == Kind::OFFSCREEN) {
        // The override priority wins even over the environment variable of the same name.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!started || FellBackOnInvisibleDriver()) {
        // Copied before SDL_Quit, which may discard the message. The destructor will not run after
        // the throw, so SDL is shut down here.
        const std::string reason = started ? "neither DISPLAY nor WAYLAND_DISPLAY leads to one" : SDL_GetError();
        SDL_Quit();
        throw core::Error(fmt::format("There is no display to open a window on ({}).", reason));
    }
}

GlWindow::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

GlWindow::GlWindow(Kind kind, glm::ivec2 size)
    : video(kind), window(OpenWindow(size == glm::ivec2(0) ? SizeThatFitsDesktop() : size), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Without a window no context is attempted, so this one check covers both failures.
    if (!context) {
        throw core::Error(fmt::format("The game needs OpenGL ES 3, which this display lacks ({}).", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    SDL_GL_SetSwapInterval(1);
    KeepDriversLoadedForLeakCheck();
}

engine::Rect GlWindow::Surface() const {
    const engine::Vec2 size = SizeInPixels();
    // A window of 1920 by 1080 gets a surface 810 wide that starts at x = 555. One of 540 by 1170
    // is narrower than the limit of 878 and is used whole.
    const float width = std::min(size.x, std::ceil(size.y * WIDEST_ASPECT));
    const float left = std::floor((size.x - width) / 2);
    return {{left, 0}, {left + width, size.y}};
}

engine::Vec2 GlWindow::ToSurface(engine::Vec2 share) const {
    // Flips y, as the surface counts from the bottom. In a window of 1920 by 1080 the share (0.5,
    // 0.25) is pixel (960, 810), and so (405, 810) on the surface. A point in the left strip gets
    // a negative x.
    return engine::Vec2(share.x, 1 - share.y) * engine::Vec2(SizeInPixels()) - Surface().min;
}

glm::ivec2 GlWindow::SizeInPixels() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least one pixel each way, so that callers can divide by the size.
    return glm::max(size, 1);
}

glm::ivec2 GlWindow::SizeInPoints() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void GlWindow::SetIcon(std::string_view png) {
    Picture icon = Picture::FromPng(png, "the window's icon");
    SDL_SetWindowIcon(window.get(), icon.AsSurface().get());
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window.get());
}

} // namespace tarnwick::platform
