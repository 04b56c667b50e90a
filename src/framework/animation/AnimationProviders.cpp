/*
 * Runs a sequencer item from its start action through its animation to its finish action. Play is
 * common to all kinds and hands Begin a callback that marks the item finished; Begin must arrange
 * for that callback to run or leave the item cut short. Items that wait do so in a routine on
 * their host.
 */
#include "framework/animation/AnimationProviders.h"

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Waits.h"
#include "framework/util/Actions.h"

namespace tarnwick::code {

BaseAnimationProvider::BaseAnimationProvider(core::Action startAction, core::Action finishAction, std::string name,
                                             float duration)
    : StartAction(std::move(startAction)), FinishAction(std::move(finishAction)), Name(std::move(name)),
      Duration(duration) {}

void BaseAnimationProvider::Play() {
    // Set before the test, because IsFinished needs it to report an item that was cut short before
    // it began.
    isStarted = true;
    if (IsCutShort()) {
        return;
    }
    try {
        CallIfSet(StartAction);
        // The callback holds the shared flag and a copy of the finish action instead of `this`, so
        // it works after the item is destroyed. The flag goes first, so a finish action that
        // throws still leaves the item finished.
        Begin([finished = isFinished, finishAction = FinishAction] {
            *finished = true;
            CallIfSet(finishAction);
        });
    } catch (...) {
        *isFinished = true;
        throw;
    }
}

void BaseAnimationProvider::AddStartAction(core::Action action) {
    Append(StartAction, std::move(action));
}

void BaseAnimationProvider::AddFinishAction(core::Action action) {
    Append(FinishAction, std::move(action));
}

TweenAnimationProvider::TweenAnimationProvider(const engine::Tween& unplayedTween, std::string name,
                                               core::Action startAction, core::Action finishAction)
    : BaseAnimationProvider(std::move(startAction), std::move(finishAction), std::move(name), unplayedTween.Duration()),
      tween(unplayedTween) {}

void TweenAnimationProvider::Begin(core::Action onFinish) {
    tween.OnComplete(std::move(onFinish)).Play();
}

ScriptAnimationProvider::ScriptAnimationProvider(core::Action action, float duration,
                                                 const core::Handle<engine::Component>& host, std::string name,
                                                 core::Action finishAction)
    : BaseAnimationProvider({}, std::move(finishAction), std::move(name), duration), animationAction(std::move(action)),
      animatedObject(host), hasHost(static_cast<bool>(host)) {}

void ScriptAnimationProvider::Begin(core::Action onFinish) {
    CallIfSet(animationAction);
    // If the action has ended the host and there is time to wait, neither branch applies: the
    // finish action is skipped and IsCutShort ends the item.
    if (engine::Approximately(Duration, 0) || !hasHost) {
        onFinish();
    } else if (animatedObject) {
        wait = animatedObject->StartRoutine(engine::After(Duration, std::move(onFinish)));
    }
}

bool ScriptAnimationProvider::IsCutShort() const {
    // hasHost tells an item made without a host from one whose host has ended since; the empty
    // handle alone looks the same in both.
    return (hasHost && !animatedObject) || (wait && !wait->IsRunning());
}

namespace {

// Both parameters are taken by value, since the coroutine outlives the call that started it.
core::Task<> FinishWhen(std::function<bool()> isOver, core::Action onFinish) {
    auto over = engine::WaitUntil(std::move(isOver));
    co_await over;
    onFinish();
}

} // namespace

WaitAnimationProvider::WaitAnimationProvider(std::function<bool()> isOver, const core::Handle<engine::Component>& host,
                                             std::string name)
    : BaseAnimationProvider({}, {}, std::move(name), 0), isOver(std::move(isOver)), host(host),
      hasHost(static_cast<bool>(host)) {}

void WaitAnimationProvider::Begin(core::Action onFinish) {
    if (!hasHost || isOver()) {
        onFinish();
    } else if (host) {
        wait = host->StartRoutine(FinishWhen(isOver, std::move(onFinish)));
    }
}

bool WaitAnimationProvider::IsCutShort() const {
    return (hasHost && !host) || (wait && !wait->IsRunning());
}

} // namespace tarnwick::code
