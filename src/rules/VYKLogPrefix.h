#pragma once

#include "framework/log/LogPrefix.h"

namespace tarnwick::vyk {

/// The game's families of log lines, on top of the framework's.
struct VYKLogPrefix : code::LogPrefix {
    static constexpr std::string_view RAID_GEN = "RaidGen";
    static constexpr std::string_view SAVE_LOAD = "SaveLoad";
    static constexpr std::string_view IAP = "IAP";
};

} // namespace tarnwick::vyk
