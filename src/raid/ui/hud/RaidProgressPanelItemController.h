#pragma once

#include "engine/assets/AssetReferences.h"
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::engine {
class Image;
}

namespace tarnwick::vyk {

class QuickHintButtonController;
class QuickHintPanelController;
class TowerModel;

/// One tower's icon in the progress panel; its element pulses when the tower becomes current or completed.
class RaidProgressPanelItemController : public BaseUIElementController {
public:
    static constexpr const char* I18N_TOWER_TYPE_TITLE_KEY = "tower.type.title.";
    static constexpr const char* I18N_TOWER_TYPE_DESCRIPTION_KEY = "tower.type.";

    void Fields(core::FieldTable& fields) override;

    using BaseUIElementController::OnPlayerInputContextReady;
    void OnPlayerInputContextReady(ISceneController& controller, TowerModel& tower, bool isActiveTower,
                                   const core::Handle<QuickHintPanelController>& hintPanel);

    void RenderTowerAsCurrent();

private:
    void RenderTowerAsCompleted();
    void EnqueuePulse(const char* name, float restingScale, float stepDuration, const engine::Sprite* background);

    core::Handle<engine::Image> towerTypeIcon;
    /// By width, from 1; a wider tower takes the last.
    std::vector<const engine::Sprite*> towerTypeIcons;
    core::Handle<engine::Image> itemBgIcon;
    const engine::Sprite* currentItemBgIcon = nullptr;
    const engine::Sprite* completeItemBgIcon = nullptr;
    core::Handle<QuickHintButtonController> quickHintButton;
};

} // namespace tarnwick::vyk
