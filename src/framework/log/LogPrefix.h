/*
 * Fixed prefixes to pass to Log::log, which puts them at the start of the line. Hiding and showing
 * compare the whole text, case included, so HidePrefix needs exactly the spelling given here.
 */
#pragma once

#include <string_view>

namespace tarnwick::code {

/// The framework's families of log lines.
struct LogPrefix {
    static constexpr std::string_view APP = "App";
    static constexpr std::string_view ANIMATION_SEQUENCER = "AnimationSequencer";
    static constexpr std::string_view ACTOR_ANIMATION = "ActorAnimation";
    static constexpr std::string_view ADS = "Ads";
    static constexpr std::string_view TIMED_EVENTS = "TimedEvents";
    static constexpr std::string_view INPUT = "Input";
    static constexpr std::string_view TRIGGER = "Trigger";
    static constexpr std::string_view ANALYTICS = "Analytics";
    static constexpr std::string_view TUTORIAL = "Tutorial";
};

} // namespace tarnwick::code
