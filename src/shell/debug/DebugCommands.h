#pragma once

#include "framework/debug/BaseDebugCommand.h"

namespace tarnwick::vyk {

/// "gameitem": gives the player items.
class GameItemDebugCommand : public code::BaseDebugCommand {
public:
    GameItemDebugCommand();
};

/// "logs": steers the log.
class LogsDebugCommand : public code::BaseDebugCommand {
public:
    LogsDebugCommand();
};

/// "ads": opens the ad SDK's own windows.
class AdsDebugCommand : public code::BaseDebugCommand {
public:
    AdsDebugCommand();
};

/// "player": replaces the progress, passes tutorials and switches the language.
class PlayerDebugCommand : public code::BaseDebugCommand {
public:
    PlayerDebugCommand();
};

} // namespace tarnwick::vyk
