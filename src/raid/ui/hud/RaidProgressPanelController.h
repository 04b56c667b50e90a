#pragma once

#include "engine/tween/Tween.h"
#include "raid/ui/hud/RaidProgressPanelItemController.h"
#include "shell/ui/element/BaseUIFXController.h"

namespace tarnwick::engine {
class Text;
}

namespace tarnwick::vyk {

/// The strip at the top of a raid: an icon for each tower, a bar that fills from one to the next, and the goal.
class RaidProgressPanelController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

    using BaseUIElementController::SwitchVisibility;
    void SwitchVisibility(bool isVisible) override;

private:
    void OnHeroMoveToTower(const core::Handle<TowerModel>& tower, int towerIndex);
    void OnTowerCompleted();
    void OnRaidCompleted();
    void RenderActiveTowerGoal() const;
    void RenderProgressBar(int towerIndex) const;
    /// From wherever the bar stands when the tween starts.
    engine::Tween FillBar(float amount) const;

    core::Handle<engine::Text> currentTowerGoal;
    core::Handle<engine::SceneObject> goalBg;
    /// The parent of the icons.
    core::Handle<engine::SceneObject> raidProgressPanel;
    core::Handle<engine::Image> raidProgressBar;
    const engine::Sprite* raidCompletedProgressBarImage = nullptr;
    engine::TemplateAddress itemTemplate;
    core::Handle<QuickHintPanelController> quickHintPanel;
    core::Handle<BaseUIFXController> towerCompletedFX;
    core::Handle<BaseUIFXController> raidCompletedFX;
    std::vector<core::Handle<RaidProgressPanelItemController>> items;
};

} // namespace tarnwick::vyk
