/*
 * Counts down in whole seconds and then swaps the timer panel for the content. StartTimer may come
 * while the panel is not running; the request is then remembered, and OnFrame repeats it until the
 * routine can start.
 */
#include "shell/ui/timer/TimedRevealingPanelController.h"

#include "engine/scene/Waits.h"
#include "engine/ui/Text.h"

namespace tarnwick::vyk {

void TimedRevealingPanelController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields("time", time).Required("timerPanel", timerPanel).Required("timerText", timerText);
    fields.Required("contentPanel", contentPanel);
}

void TimedRevealingPanelController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    timeLeft = time;
    UpdateTimerText();
}

void TimedRevealingPanelController::StartTimer() {
    needToStartTimer = !IsRunning();
    // The routine's handle is not cleared when it ends or is stopped, so the countdown starts at
    // most once.
    if (IsRunning() && !timerRoutine) {
        timerRoutine = StartRoutine(TimerRoutine());
    }
}

void TimedRevealingPanelController::OnFrame() {
    if (needToStartTimer) {
        StartTimer();
    }
}

void TimedRevealingPanelController::OnSceneChangeCleanup() {
    if (timerRoutine) {
        timerRoutine->Stop();
    }
}

// A time of 3 shows 3, 2 and 1 for a second each and then reveals the content; a time of 0 reveals
// it without waiting.
core::Task<> TimedRevealingPanelController::TimerRoutine() {
    for (; timeLeft > 0; --timeLeft) {
        UpdateTimerText();
        co_await engine::WaitSeconds(1);
    }
    timerPanel->SetActive(false);
    SwitchObjectAnimated(contentPanel, true);
    revealed = true;
}

void TimedRevealingPanelController::UpdateTimerText() const {
    timerText->SetText(std::to_string(timeLeft));
}

} // namespace tarnwick::vyk
