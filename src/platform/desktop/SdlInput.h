#pragma once

#include "engine/device/DeviceEvent.h"

#include <map>
#include <vector>

union SDL_Event;
struct SDL_WindowEvent;

namespace tarnwick::platform {

class GlWindow;

/// Turns SDL's events into the engine's. The mouse, while its left button is held, is one more finger. SIGHUP, like
/// SIGINT and SIGTERM, is a quit.
class SdlInput {
public:
    explicit SdlInput(const GlWindow& source);
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    /// What has happened since the last call.
    std::vector<engine::DeviceEvent> Poll();
    /// Whether the window is minimised or hidden.
    bool IsPaused() const { return paused; }

private:
    using Phase = engine::TouchEvent::Phase;

    void Translate(const SDL_Event& event);
    void OnWindowEvent(const SDL_WindowEvent& event);
    void OnMouse(Phase phase, int x, int y);
    void OnFinger(std::int64_t finger, Phase phase, engine::Vec2 shareOfWindow);
    void OnKey(int key);
    void SetPaused(bool value);

    const GlWindow& window;
    std::vector<engine::DeviceEvent> events;
    /// The fingers that are down, and where each was last.
    std::map<std::int64_t, engine::Vec2> fingers;
    bool paused = false;
    /// Whether SIGHUP is this object's, until it ends.
    bool handlesHangUp = false;
};

} // namespace tarnwick::platform
