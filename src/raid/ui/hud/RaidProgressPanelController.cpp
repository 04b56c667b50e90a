/*
 * Builds the strip of tower icons and keeps the bar, the goal and the effects in step with the
 * raid. Three events of the RaidModel drive it: a move to a tower, a tower's completion and the
 * raid's. The goal text changes at once, whereas the bar, the icon pulses and the effects go
 * through the animation queue and play in their turn. The icons are stored in the order of the
 * raid's towers, so a tower's index is also its icon's.
 */
#include "raid/ui/hud/RaidProgressPanelController.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/context/RaidDataContext.h"
#include "rules/generation/TowerGenerationStrategies.h"
#include "rules/raid/CurrentRaid.h"
#include "rules/raid/RaidModel.h"
#include "rules/tower/TowerService.h"
#include "shell/ui/i18n/Translate.h"
#include "shell/ui/quickhint/QuickHintPanelController.h"

namespace tarnwick::vyk {

namespace {

constexpr float BAR_DURATION = 0.25F;
constexpr engine::Vec3 BAR_PUNCH{0.5F, 0.2F, 0};

} // namespace

void RaidProgressPanelController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields.Required("currentTowerGoal", currentTowerGoal).Required("goalBg", goalBg);
    fields.Required("raidProgressPanel", raidProgressPanel).Required("raidProgressBar", raidProgressBar);
    fields.Required("itemTemplate", itemTemplate).Required("quickHintPanel", quickHintPanel);
    // These three are optional, and the handlers test each before use.
    fields("raidCompletedProgressBarImage", raidCompletedProgressBarImage);
    fields("towerCompletedFX", towerCompletedFX)("raidCompletedFX", raidCompletedFX);
}

void RaidProgressPanelController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    const auto context = CurrentRaid(Locator());
    RaidModel& raid = *context->Raid;
    raid.TowerCompleted.Subscribe(this, &RaidProgressPanelController::OnTowerCompleted);
    raid.HeroMoveToTower.Subscribe(this, &RaidProgressPanelController::OnHeroMoveToTower);
    raid.Completed.Subscribe(this, &RaidProgressPanelController::OnRaidCompleted);

    raidProgressBar->FillAmount = 0;
    for (const auto& tower : raid.Entity->Towers) {
        const auto item = GetEngine()
                              .Scenes.InstantiateNow(itemTemplate, *raidProgressPanel)
                              ->GetComponent<RaidProgressPanelItemController>();
        // The new icon is not in the list yet, so the list's size is this tower's index: 0 for the
        // first, 1 for the second.
        item->OnPlayerInputContextReady(controller, *Service<TowerService>().ModelOf(*tower),
                                        std::ssize(items) == context->ActiveTower, quickHintPanel);
        items.push_back(item);
    }
    RenderActiveTowerGoal();
}

void RaidProgressPanelController::SwitchVisibility(bool isVisible) {
    BaseUIElementController::SwitchVisibility(isVisible);
    // The icons are controllers of their own, created at run time, so the switch is handed on to
    // each.
    for (const auto& item : items) {
        item->SwitchVisibility(isVisible);
    }
}

void RaidProgressPanelController::OnHeroMoveToTower(const core::Handle<TowerModel>& /*tower*/, int towerIndex) {
    // The goal is looked up through the context's ActiveTower and not through towerIndex, so the
    // context must already point to the new tower when this event fires.
    RenderActiveTowerGoal();
    RenderProgressBar(towerIndex);
    items.at(towerIndex)->RenderTowerAsCurrent();
}

void RaidProgressPanelController::OnTowerCompleted() {
    if (towerCompletedFX) {
        Sequencer().EnqueueAnimation(code::ScriptAnimationProvider([this] { towerCompletedFX->Effects.Play(); }, 0,
                                                                   this, "UI VFX tower completed"));
    }
}

void RaidProgressPanelController::OnRaidCompleted() {
    const auto fill = engine::Sequence(this)
                          .Append(FillBar(1))
                          .Append(engine::tween::PunchScale(raidProgressBar->Object(), BAR_PUNCH, BAR_DURATION));
    // The sprite and the effect travel with the queued animation as its callback, so they do not
    // overtake a bar change that is still waiting.
    Sequencer().EnqueueAnimation(code::TweenAnimationProvider(fill, "UI raid progress bar filled 100%", {}, [this] {
        if (raidCompletedProgressBarImage != nullptr) {
            raidProgressBar->SetSprite(raidCompletedProgressBarImage);
        }
        if (raidCompletedFX) {
            raidCompletedFX->Effects.Play();
        }
    }));
}

void RaidProgressPanelController::RenderActiveTowerGoal() const {
    const auto context = CurrentRaid(Locator());
    const Tower& tower = context->Raid->Entity->TowerAt(context->ActiveTower);
    currentTowerGoal->SetText(Translate(core::Require(tower.Strategy).GoalDescription));
    // Only the height is kept; x and z go back to 0.
    goalBg->SetLocalPosition({0, goalBg->LocalPosition().y, 0});
}

void RaidProgressPanelController::RenderProgressBar(int towerIndex) const {
    // The share counts the towers left behind: of four, index 1 gives 0.25 and index 3 gives 0.75.
    // The last quarter is filled by OnRaidCompleted alone. With a single tower the share could
    // only be 0, so nothing is queued.
    if (items.size() > 1) {
        const float share = static_cast<float>(towerIndex) / static_cast<float>(items.size());
        Sequencer().EnqueueAnimation(code::TweenAnimationProvider(FillBar(share), "UI raid progress bar changes"));
    }
}

engine::Tween RaidProgressPanelController::FillBar(float amount) const {
    // The outer function reads the bar's fill when the tween starts, and the inner one moves it on
    // from there. Reading it while the tween is being built would be too early: with fills to 0.25
    // and 0.5 both queued, the second would start from 0 again.
    return {this, BAR_DURATION, [bar = raidProgressBar, amount] {
                return [bar, from = bar->FillAmount, amount](float way) {
                    bar->FillAmount = std::lerp(from, amount, way);
                };
            }};
}

} // namespace tarnwick::vyk
