/*
 * Draws one tower's icon, chosen by the tower's width, and fills in the hint behind its button.
 * Becoming current or completed runs through one shared pulse, which is queued and ends at a
 * different size and background for each state.
 */
#include "raid/ui/hud/RaidProgressPanelItemController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "rules/tower/TowerModel.h"
#include "shell/ui/quickhint/QuickHintButtonController.h"

#include <algorithm>

namespace tarnwick::vyk {

namespace {

// Both pulses peak here before they settle at the resting scale of the new state.
constexpr float PULSE_SCALE = 1.5F;
constexpr float CURRENT_SCALE = 1.25F;
constexpr float COMPLETED_SCALE = 0.75F;
constexpr float PULSE_STEP_DURATION = 0.5F;
constexpr float HURRIED_PULSE_STEP_DURATION = 0.1F;

} // namespace

void RaidProgressPanelItemController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields.Required("towerTypeIcon", towerTypeIcon).Required("towerTypeIcons", towerTypeIcons);
    fields.Required("itemBgIcon", itemBgIcon).Required("quickHintButton", quickHintButton);
    fields.Required("currentItemBgIcon", currentItemBgIcon).Required("completeItemBgIcon", completeItemBgIcon);
}

void RaidProgressPanelItemController::OnPlayerInputContextReady(
    ISceneController& controller, TowerModel& tower, bool isActiveTower,
    const core::Handle<QuickHintPanelController>& hintPanel) {
    // The one-argument overload does the base class's set-up first; the tower's own details
    // follow.
    OnPlayerInputContextReady(controller);
    const int width = tower.Entity->Width;
    // With three sprites, width 1 takes index 0 and width 5 takes index 2. The width must be at
    // least 1 and the list must not be empty: a 0 would wrap around when 1 is subtracted, and at()
    // would throw.
    const engine::Sprite* icon = towerTypeIcons.at(std::min<std::size_t>(width, towerTypeIcons.size()) - 1);
    towerTypeIcon->SetSprite(icon);
    if (isActiveTower) {
        RenderTowerAsCurrent();
    }
    tower.Completed.Subscribe(this, &RaidProgressPanelItemController::RenderTowerAsCompleted);
    // The texts use the real width, not the capped one: a tower of width 5 asks for
    // "tower.type.title.5" and "tower.type.5" even if it shares its icon with narrower ones.
    quickHintButton->Init({.Icon = icon->name,
                           .Name = I18N_TOWER_TYPE_TITLE_KEY + std::to_string(width),
                           .Description = I18N_TOWER_TYPE_DESCRIPTION_KEY + std::to_string(width)},
                          hintPanel);
}

void RaidProgressPanelItemController::RenderTowerAsCurrent() {
    EnqueuePulse("UI tower icon becomes current", CURRENT_SCALE,
                 IsHeroAlive() ? PULSE_STEP_DURATION : HURRIED_PULSE_STEP_DURATION, currentItemBgIcon);
}

void RaidProgressPanelItemController::RenderTowerAsCompleted() {
    EnqueuePulse("UI tower icon becomes completed", COMPLETED_SCALE, PULSE_STEP_DURATION, completeItemBgIcon);
}

void RaidProgressPanelItemController::EnqueuePulse(const char* name, float restingScale, float stepDuration,
                                                   const engine::Sprite* background) {
    // Both targets are absolute scales, so the icon ends at its resting size whatever size the
    // pulse found it at.
    const auto pulse = engine::Sequence(this)
                           .Append(engine::tween::Scale(*Element(), {PULSE_SCALE, PULSE_SCALE, 1}, stepDuration))
                           .Append(engine::tween::Scale(*Element(), {restingScale, restingScale, 1}, stepDuration));
    Sequencer().EnqueueAnimation(
        code::TweenAnimationProvider(pulse, name, [this, background] { itemBgIcon->SetSprite(background); }));
}

} // namespace tarnwick::vyk
