/*
 * Turns a held press into a delayed hint: a press starts a timer routine, and a release, a pointer
 * exit or disabling stops it and closes the hint if this button had opened it.
 */
#include "shell/ui/quickhint/QuickHintButtonController.h"

#include "engine/scene/Waits.h"
#include "shell/ui/quickhint/QuickHintPanelController.h"

#include <utility>

namespace tarnwick::vyk {

void QuickHintButtonController::Init(UIItemData hintData, const core::Handle<QuickHintPanelController>& hintPanel) {
    data = std::move(hintData);
    panel = hintPanel;
}

void QuickHintButtonController::ShowHintPanel() {
    showHintRoutine.Stop();
    if (!panel) {
        return;
    }
    showHintRoutine = StartRoutine(engine::After(hintDelaySeconds, [this] {
        hintPanelOpen = true;
        panel->ShowHint(data, Object());
    }));
}

void QuickHintButtonController::HideHintPanel() {
    showHintRoutine.Stop();
    // The flag is set only once the delay has run, so a shorter tap does not hide a hint that
    // another button opened on the shared panel.
    if (std::exchange(hintPanelOpen, false) && panel) {
        panel->HideHint();
    }
}

} // namespace tarnwick::vyk
