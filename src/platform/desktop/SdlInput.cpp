/*
 * Drains SDL's queue and turns the events it knows into engine events, gathered in one list that
 * Poll hands over and empties. Mouse and touch meet in OnFinger, which keeps the map of fingers
 * that are down; SetPaused empties that map when the window is hidden or comes back. The signal
 * handler only sets a global flag, which Poll turns into a quit.
 */
#include "platform/desktop/SdlInput.h"

#include "platform/gl/GlWindow.h"

#include <SDL.h>

#include <csignal>
#include <utility>

namespace tarnwick::platform {

namespace {

constexpr std::int64_t MOUSE_FINGER = -1;

// sig_atomic_t is a type that a signal handler may write; adding to the event list from there
// could break it in the middle of a change.
volatile std::sig_atomic_t hungUp = 0;

extern "C" void OnHangUp(int /*signal*/) {
    hungUp = 1;
}

} // namespace

SdlInput::SdlInput(const GlWindow& source) : window(source) {
    // Otherwise SDL could make mouse events out of touches and touches out of mouse events, and
    // one press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL 2 may start with text input already on.
    SDL_StopTextInput();
    // SDL turns SIGINT and SIGTERM into a quit, unless it is told to leave the signals alone; a closed terminal or a
    // logout sends SIGHUP, which ends the game the same way. A hang-up that is ignored, as under nohup, stays ignored.
    struct sigaction previous {};
    if (SDL_GetHintBoolean(SDL_HINT_NO_SIGNAL_HANDLERS, SDL_FALSE) == SDL_FALSE &&
        sigaction(SIGHUP, nullptr, &previous) == 0 && previous.sa_handler == SIG_DFL) {
        struct sigaction handler {};
        handler.sa_handler = OnHangUp;
        handler.sa_flags = SA_RESTART;
        sigemptyset(&handler.sa_mask);
        handlesHangUp = sigaction(SIGHUP, &handler, nullptr) == 0;
    }
}

SdlInput::~SdlInput() {
    if (handlesHangUp) {
        std::signal(SIGHUP, SIG_DFL);
        // A hang-up that was not yet polled must not become a quit for the next object.
        hungUp = 0;
    }
}

std::vector<engine::DeviceEvent> SdlInput::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Translate(event);
    }
    if (hungUp != 0) {
        hungUp = 0;
        events.emplace_back(engine::QuitEvent{});
    }
    return std::exchange(events, {});
}

void SdlInput::Translate(const SDL_Event& event) {
    const auto onTouch = [&](Phase phase) {
        OnFinger(event.tfinger.fingerId, phase, {event.tfinger.x, event.tfinger.y});
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            OnMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::DOWN : Phase::UP, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        OnMouse(Phase::MOVE, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
        onTouch(Phase::DOWN);
        break;
    case SDL_FINGERMOTION:
        onTouch(Phase::MOVE);
        break;
    case SDL_FINGERUP:
        onTouch(Phase::UP);
        break;
    case SDL_TEXTINPUT:
        events.emplace_back(engine::TextEvent{event.text.text});
        break;
    case SDL_KEYDOWN:
        // Repeats of a held key come through here too, so a held backspace yields one event for
        // each repeat.
        OnKey(event.key.keysym.sym);
        break;
    case SDL_WINDOWEVENT:
        OnWindowEvent(event.window);
        break;
    case SDL_QUIT:
        events.emplace_back(engine::QuitEvent{});
        break;
    default:
        break;
    }
}

void SdlInput::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        SetPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        events.emplace_back(engine::FocusEvent{event.event == SDL_WINDOWEVENT_FOCUS_GAINED});
        break;
    default:
        break;
    }
}

void SdlInput::OnMouse(Phase phase, int x, int y) {
    // Aims at the middle of the point: in a window 400 wide, x = 399 gives 399.5 / 400, about
    // 0.999, which stays inside.
    OnFinger(MOUSE_FINGER, phase, (engine::Vec2(x, y) + 0.5F) / engine::Vec2(window.SizeInPoints()));
}

void SdlInput::OnFinger(std::int64_t finger, Phase phase, engine::Vec2 shareOfWindow) {
    // Drops mouse moves with no button held, and the release of a finger that a pause has
    // cancelled.
    if (phase != Phase::DOWN && !fingers.contains(finger)) {
        return;
    }
    const engine::Vec2 position = fingers[finger] = window.ToSurface(shareOfWindow);
    events.emplace_back(engine::TouchEvent{finger, phase, position});
    if (phase == Phase::UP) {
        fingers.erase(finger);
    }
}

void SdlInput::OnKey(int key) {
    if (key == SDLK_BACKSPACE) {
        events.emplace_back(engine::KeyEvent::BACKSPACE);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        events.emplace_back(engine::KeyEvent::ENTER);
    } else if (key == SDLK_ESCAPE) {
        events.emplace_back(engine::KeyEvent::ESCAPE);
    }
}

void SdlInput::SetPaused(bool value) {
    // Hiding the window may bring both a minimised and a hidden event; the second changes nothing.
    if (value == paused) {
        return;
    }
    paused = value;
    // Fingers are cancelled before the pause is reported, and the map is emptied, so that no touch
    // stays down across it.
    for (const auto& [finger, position] : std::exchange(fingers, {})) {
        events.emplace_back(engine::TouchEvent{finger, Phase::CANCEL, position});
    }
    events.emplace_back(engine::PauseEvent{paused});
}

} // namespace tarnwick::platform
