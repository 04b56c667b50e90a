#pragma once

#include "raid/ui/RaidButtons.h"
#include "shell/ui/timer/TimedRevealingPanelController.h"

namespace tarnwick::vyk {

/// What the win and fail screens share: the ways onward, which appear after a countdown.
class BaseRaidResultScreenController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    void OnEnable() override { SwitchVisibility(hiddenWhileShown, false); }
    void OnDisable() override { SwitchVisibility(hiddenWhileShown, true); }

    static const WorldMapArea& RaidArea();
    /// Hides the button once the area's series of raids is won.
    void UpdateNextRaidButton() const;

    core::Handle<TimedRevealingPanelController> timedRevealingButtons;

private:
    core::Handle<StartNextRaidButtonController> nextRaidButton;
    /// The parts of the HUD that the screen takes the place of.
    std::vector<core::Handle<engine::SceneObject>> hiddenWhileShown;
};

} // namespace tarnwick::vyk
