#pragma once

#include "engine/math/Math.h"

#include <string>
#include <variant>

namespace tarnwick::engine {

/// A change of one finger; the mouse with its left button held is one.
struct TouchEvent {
    enum class Phase { DOWN, MOVE, UP, CANCEL };

    std::int64_t finger = 0;
    Phase phase = Phase::DOWN;
    /// In pixels from the bottom left corner.
    Vec2 position{0};
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string text;
};

/// A key that edits or ends a text input.
enum class KeyEvent { BACKSPACE, ENTER, ESCAPE };

/// The application went to the background or came back.
struct PauseEvent {
    bool paused = false;
};

struct FocusEvent {
    bool hasFocus = false;
};

struct QuitEvent {};

using DeviceEvent = std::variant<TouchEvent, TextEvent, KeyEvent, PauseEvent, FocusEvent, QuitEvent>;

} // namespace tarnwick::engine
