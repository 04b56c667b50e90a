#include "engine/tween/Tween.h"

#include "engine/Engine.h"

#include <cmath>
#include <limits>

namespace tarnwick::engine {

namespace detail {

struct TweenState {
    enum class Status { WAITING, PLAYING, COMPLETE, KILLED };

    struct Part {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    float Duration() const {
        return loops == Tween::FOREVER ? std::numeric_limits<float>::infinity()
                                       : delay + length * static_cast<float>(loops);
    }

    bool IsOver() const { return status == Status::COMPLETE || status == Status::KILLED || !host.IsAlive(); }

    /// Shows the tween as it stands that long after its start, and completes it at its end.
    void Seek(float time) {
        if (time < delay || IsOver()) {
            return;
        }
        if (begin) {
            step = std::exchange(begin, nullptr)();
        }
        const bool atEnd = time >= Duration();
        const float laps = atEnd || length <= 0 ? static_cast<float>(std::max(loops, 1)) : (time - delay) / length;
        const float lap = atEnd || length <= 0 ? laps - 1 : std::floor(laps);
        const bool backwards = loop == Tween::Loop::YOYO && std::fmod(lap, 2.0F) == 1;
        step(Eased(ease, backwards ? 1 - (laps - lap) : laps - lap));

        if (atEnd && !IsOver()) {
            status = Status::COMPLETE;
            if (const auto callback = std::exchange(onComplete, nullptr)) {
                callback();
            }
        }
    }

    /// The step of a sequence.
    void SeekParts(float share) {
        for (const Part& part : parts) {
            if (!IsOver()) {
                // At the end, rounding must not leave a part a hair short of its own.
                const float time = share * length - part.start;
                part.tween->Seek(share >= 1 ? part.tween->Duration() : time);
            }
        }
    }

    core::Watch host;
    float length = 0;
    std::function<Tween::Step()> begin;
    Tween::Step step;
    core::Action onComplete;
    Ease ease = Ease::OUT_QUAD;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::RESTART;
    float delay = 0;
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
    : state(std::make_shared<detail::TweenState>(host->WatchLife(), std::max(duration, 0.0F), std::move(begin))) {}

Tween Tween::SetEase(Ease ease) const {
    core::Require(state.get()).ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (!core::Require(state.get()).parts.empty()) {
        throw core::InvalidOperationError("A sequence cannot loop");
    }
    state->loops = count;
    state->loop = loop;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    core::Require(state.get()).delay = seconds;
    return *this;
}

Tween Tween::OnComplete(core::Action callback) const {
    core::Require(state.get()).onComplete = std::move(callback);
    return *this;
}

Tween Tween::Play() const {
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
    return state ? state->Duration() : 0;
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
    state->step = [self = state.get()](float share) { self->SeekParts(share); };
}

Sequence Sequence::Append(const Tween& part) const {
    state->lastAppend = state->length;
    return Insert(state->lastAppend, part);
}

Sequence Sequence::Join(const Tween& part) const {
    return Insert(state->lastAppend, part);
}

Sequence Sequence::Insert(float seconds, const Tween& part) const {
    if (core::Require(part.state.get()).loops == FOREVER) {
        throw core::ArgumentError("An endless tween cannot be part of a sequence");
    }
    const auto place = std::ranges::upper_bound(state->parts, seconds, {}, &detail::TweenState::Part::start);
    state->parts.insert(place, {seconds, part.state});
    state->length = std::max(state->length, seconds + part.Duration());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    state->lastAppend = state->length;
    state->length += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(core::Action callback) const {
    Tween instant;
    instant.state = std::make_shared<detail::TweenState>(state->host);
    instant.state->step = [](float /*share*/) {};
    return Append(instant.OnComplete(std::move(callback)));
}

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
        const auto tween = playing[index];
        tween->elapsed += seconds;
        if (!Engine::Current().Invoke("Tween", [&] { tween->Seek(tween->elapsed); }) && !tween->IsOver()) {
            tween->status = Status::KILLED;
        }
    }
    std::erase_if(playing, [](const auto& tween) { return tween->IsOver(); });
}

} // namespace tarnwick::engine
