#pragma once

#include "core/Task.h"
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::engine {
class Text;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// Counts a few seconds down, once in its life, and then shows its content in place of the counter.
class TimedRevealingPanelController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

    /// A panel that is hidden starts counting when it is shown.
    void StartTimer();
    bool Revealed() const { return revealed; }

protected:
    void OnFrame() override;
    void OnSceneChangeCleanup() override;

private:
    core::Task<> TimerRoutine();
    void UpdateTimerText() const;

    int time = 0;
    core::Handle<engine::SceneObject> timerPanel;
    core::Handle<engine::Text> timerText;
    core::Handle<engine::SceneObject> contentPanel;

    int timeLeft = 0;
    std::optional<core::Routine> timerRoutine;
    bool needToStartTimer = false;
    bool revealed = false;
};

} // namespace tarnwick::vyk
