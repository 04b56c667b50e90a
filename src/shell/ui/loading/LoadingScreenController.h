#pragma once

#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::vyk {

/// The curtain that hides a scene switch. It enters from the top and leaves through the bottom.
class LoadingScreenController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;

    /// Slides in its turn on the sequencer. `onComplete`, which may be empty, runs afterwards, also when the curtain
    /// need not move.
    void Toggle(bool on, core::Action onComplete = {});

    /// What was last asked for, whether or not the slide has played.
    bool IsOn() const { return isOn; }

protected:
    void OnCreate() override;
    virtual void BindToLoading();

private:
    void Slide(bool on, const core::Action& onComplete);
    void ShowCurtain(bool isShown) const;

    float animationDuration = 0;
    core::Handle<engine::Component> loadingIconAnimator;
    bool isOn = false;
};

} // namespace tarnwick::vyk
