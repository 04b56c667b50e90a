#pragma once

#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::code {
class TimedEventModel;
} // namespace tarnwick::code

namespace tarnwick::engine {
class Text;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// Shows the time that a timer has left.
class BaseTimedEventController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;

    /// Follows that timer, which may be empty, in place of the one before.
    virtual void Init(const core::Handle<code::TimedEventModel>& timedEvent);

protected:
    void OnSceneChangeCleanup() override { StopFollowing(); }

    virtual void OnTimedEventTickAction();
    virtual void OnTimedEventPeriodAction() {}
    virtual void OnTimedEventFinishAction() = 0;

private:
    void StopFollowing();

    core::Handle<engine::Text> text;
    core::Handle<code::TimedEventModel> theEvent;
};

} // namespace tarnwick::vyk
