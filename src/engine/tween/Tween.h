#pragma once

#include "core/Signal.h"
#include "engine/tween/Ease.h"

namespace tarnwick::engine {

namespace detail {
struct TweenState;
} // namespace detail

/// A change over scaled time; copies refer to the same one. It does nothing until it is played, takes its start
/// values when it starts, and is killed, without completing, when its host ends or one of its callbacks throws.
class Tween {
public:
    /// Receives the eased share of the way, which some easings take outside 0 to 1.
    using Step = std::function<void(float)>;

    /// Refers to no tween; it reads as killed.
    Tween() = default;
    /// `begin` runs when the tween starts, reads the start values and returns what applies each step.
    Tween(const core::Owner* host, float duration, std::function<Step()> begin);

    /// The default is out-quad, and linear for a sequence.
    Tween SetEase(Ease ease) const;
    /// Replaces the completion callback. It is not called after the host has ended.
    Tween OnComplete(core::Action callback) const;

    /// The first step comes with the engine's next tween update.
    Tween Play() const;
    void Kill() const;

    /// In seconds.
    float Duration() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsKilled() const;

protected:
    friend class Sequence;
    std::shared_ptr<detail::TweenState> state;
};

/// A tween made of others, which must not be played themselves. A part whose own host has ended is skipped.
class Sequence : public Tween {
public:
    explicit Sequence(const core::Owner* host);

    /// Starts after everything added so far.
    Sequence Append(const Tween& part) const;
    /// Starts together with the part that was appended last.
    Sequence Join(const Tween& part) const;
    Sequence Insert(float seconds, const Tween& part) const;
};

/// Advances the playing tweens; a system of the engine.
class TweenRunner {
public:
    /// Stops every playing tween where it stands, without completing it.
    void KillAll();
    void Advance(float seconds);

private:
    friend class Tween;
    std::vector<std::shared_ptr<detail::TweenState>> playing;
};

} // namespace tarnwick::engine
