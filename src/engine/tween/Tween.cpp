/*
 * Keeps the state behind tween handles and moves it forward each frame. Play hands a tween's
 * shared state to the TweenRunner, whose Advance adds the frame's seconds and seeks the tween to
 * its elapsed time. Seek begins it on first use, applies the eased share and completes it at its
 * length. A Sequence is a tween whose step seeks its parts, so these get their time from the
 * sequence and are not in the runner's list.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"

namespace tarnwick::engine {

namespace detail {

struct TweenState {
    enum class Status { WAITING, PLAYING, COMPLETE, KILLED };

    struct Part {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    bool IsOver() const { return status == Status::COMPLETE || status == Status::KILLED || !host.IsAlive(); }

    /// Shows the tween as it stands that long after its start, and completes it at its end.
    void Seek(float time) {
        // A negative time comes from a sequence that has not reached this part yet; its start
        // values must not be read so early.
        if (time < 0 || IsOver()) {
            return;
        }
        if (begin) {
            // Emptied as it is called, so the start values are read once. A sequence has no
            // `begin`; its constructor sets the step.
            step = std::exchange(begin, nullptr)();
        }
        // A length of 0 is at its end at once, which also keeps it out of the division below.
        const bool atEnd = time >= length;
        step(atEnd ? 1 : Eased(ease, time / length));

        // The step itself may have killed the tween or ended its host, and then it must not
        // complete.
        if (atEnd && !IsOver()) {
            status = Status::COMPLETE;
            if (const auto callback = std::exchange(onComplete, nullptr)) {
                callback();
            }
        }
    }

    /// The step of a sequence.
    void SeekParts(float share) {
        // Asked again before each part, since a part's step or callback may end the sequence.
        for (const Part& part : parts) {
            if (!IsOver()) {
                // At the end, rounding must not leave a part a hair short of its own.
                const float time = share * length - part.start;
                // With a length of 4 and a part that starts at 1, a share of 0.5 seeks that part
                // to 1 second.
                part.tween->Seek(share >= 1 ? part.tween->length : time);
            }
        }
    }

    core::Watch host;
    float length = 0;
    std::function<Tween::Step()> begin;
    Tween::Step step;
    core::Action onComplete;
    Ease ease = Ease::OUT_QUAD;
    float elapsed = 0;
    Status status = Status::WAITING;

    /// Sorted by their start.
    std::vector<Part> parts;
    float lastAppend = 0;
};

} // namespace detail

namespace {

using Status = detail::TweenState::Status;

} // namespace

Tween::Tween(const core::Owner* host, float duration, std::function<Step()> begin)
    : state(std::make_shared<detail::TweenState>(detail::TweenState{
          .host = host->WatchLife(), .length = std::max(duration, 0.0F), .begin = std::move(begin)})) {}

Tween Tween::SetEase(Ease ease) const {
    core::Require(state.get()).ease = ease;
    return *this;
}

Tween Tween::OnComplete(core::Action callback) const {
    core::Require(state.get()).onComplete = std::move(callback);
    return *this;
}

Tween Tween::Play() const {
    // A second Play does not list the tween twice, and a killed one cannot be started again.
    if (state && state->status == Status::WAITING) {
        state->status = Status::PLAYING;
        Engine::Current().System<TweenRunner>().playing.push_back(state);
    }
    return *this;
}

void Tween::Kill() const {
    if (state && state->status != Status::COMPLETE) {
        state->status = Status::KILLED;
    }
}

float Tween::Duration() const {
    return state ? state->length : 0;
}

bool Tween::IsPlaying() const {
    return state && state->status == Status::PLAYING && !state->IsOver();
}

bool Tween::IsComplete() const {
    return state && state->status == Status::COMPLETE;
}

bool Tween::IsKilled() const {
    return !state || (state->IsOver() && !IsComplete());
}

Sequence::Sequence(const core::Owner* host) : Tween(host, 0, nullptr) {
    state->ease = Ease::LINEAR;
    // A plain pointer, as a shared one held by the state's own step would keep the state alive for
    // good.
    state->step = [self = state.get()](float share) { self->SeekParts(share); };
}

Sequence Sequence::Append(const Tween& part) const {
    // Noted before Insert makes the sequence longer. Append 2 s, append 3 s, join 1 s: the last
    // two both start at 2, and the length is 5.
    state->lastAppend = state->length;
    return Insert(state->lastAppend, part);
}

Sequence Sequence::Join(const Tween& part) const {
    return Insert(state->lastAppend, part);
}

Sequence Sequence::Insert(float seconds, const Tween& part) const {
    const float end = seconds + core::Require(part.state.get()).length;
    // Parts with the same start stay in the order in which they were added.
    const auto place = std::ranges::upper_bound(state->parts, seconds, {}, &detail::TweenState::Part::start);
    state->parts.insert(place, {seconds, part.state});
    state->length = std::max(state->length, end);
    return *this;
}

// Only marks them. Advance removes them after its loop, so a callback may call this during one.
void TweenRunner::KillAll() {
    for (const auto& tween : playing) {
        if (tween->status == Status::PLAYING) {
            tween->status = Status::KILLED;
        }
    }
}

void TweenRunner::Advance(float seconds) {
    // A callback may play more tweens, which start in the next frame.
    const std::size_t count = playing.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A copy of the pointer, because a callback that plays a tween can reallocate the list.
        const auto tween = playing[index];
        tween->elapsed += seconds;
        // A tween whose call failed is killed, so that it does not run again next frame; one that
        // was already complete stays so.
        if (!Engine::Current().Invoke("Tween", [&] { tween->Seek(tween->elapsed); }) && !tween->IsOver()) {
            tween->status = Status::KILLED;
        }
    }
    std::erase_if(playing, [](const auto& tween) { return tween->IsOver(); });
}

} // namespace tarnwick::engine
