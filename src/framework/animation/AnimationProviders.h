#pragma once

#include "core/Handle.h"
#include "core/Routine.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace tarnwick::engine {
class Component;
} // namespace tarnwick::engine

namespace tarnwick::code {

/// One item of the animation sequencer. It can also be played directly, and need not be kept once it has been.
///
/// An item whose host has ended, whose tween was killed or whose callback threw counts as finished and runs none of its
/// remaining actions. So the actions may capture the host's `this`.
class BaseAnimationProvider {
public:
    virtual ~BaseAnimationProvider() = default;

    void Play();
    bool IsStarted() const { return isStarted; }
    bool IsFinished() const { return isStarted && (*isFinished || IsCutShort()); }

    /// These add to the actions of an item that has not been played yet.
    void AddStartAction(core::Action action);
    void AddFinishAction(core::Action action);

    core::Action StartAction;
    core::Action FinishAction;
    std::string Name;

    /// In seconds.
    float Duration;

    /// Keeps the sequencer from raising OnAnimationStart for this item.
    bool SkipStartNotification = false;

protected:
    BaseAnimationProvider(core::Action startAction, core::Action finishAction, std::string name, float duration);

    /// Sets the animation going, after the start action. `onFinish` stays good when the item is gone.
    virtual void Begin(core::Action onFinish) = 0;

    /// Whether the animation can no longer reach its end.
    virtual bool IsCutShort() const = 0;

private:
    bool isStarted = false;
    std::shared_ptr<bool> isFinished = std::make_shared<bool>(false);
};

/// An item that plays a tween, whose completion callback it replaces.
class TweenAnimationProvider : public BaseAnimationProvider {
public:
    TweenAnimationProvider(const engine::Tween& unplayedTween, std::string name, core::Action startAction = {},
                           core::Action finishAction = {});

private:
    void Begin(core::Action onFinish) override;
    bool IsCutShort() const override { return tween.IsKilled(); }

    engine::Tween tween;
};

/// An item that runs an action and then lasts a fixed scaled time. Without a host it lasts no time.
class ScriptAnimationProvider : public BaseAnimationProvider {
public:
    ScriptAnimationProvider(core::Action action, float duration, const core::Handle<engine::Component>& host,
                            std::string name, core::Action finishAction = {});

private:
    void Begin(core::Action onFinish) override;
    bool IsCutShort() const override;

    core::Action animationAction;
    core::Handle<engine::Component> animatedObject;
    bool hasHost;
    std::optional<core::Routine> wait;
};

/// An item that lasts until its condition holds, tested at its start and then once a frame. Without a host it lasts no
/// time.
class WaitAnimationProvider : public BaseAnimationProvider {
public:
    WaitAnimationProvider(std::function<bool()> isOver, const core::Handle<engine::Component>& host, std::string name);

private:
    void Begin(core::Action onFinish) override;
    bool IsCutShort() const override;

    std::function<bool()> isOver;
    core::Handle<engine::Component> host;
    bool hasHost;
    std::optional<core::Routine> wait;
};

} // namespace tarnwick::code
