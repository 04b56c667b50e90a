#pragma once

#include "rules/item/GameItem.h"
#include "shell/ui/element/BaseUIElementController.h"

namespace tarnwick::engine {
class Text;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

class BaseUIFXController;
class QuickHintButtonController;
class QuickHintPanelController;

/// Shows how much of one item the player has, and counts each change up or down.
class WorldMapGameItemAmountController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

protected:
    void OnSceneChangeCleanup() override;

private:
    void OnPlayerGameItemAmountChanged(const GameItem* item, int change);
    engine::Tween CountChange(int oldTotal, int newTotal);

    const GameItem* targetGameItem = nullptr;
    core::Handle<engine::Text> text;
    core::Handle<QuickHintButtonController> quickHintButton;
    core::Handle<QuickHintPanelController> quickHintPanel;
    /// Plays for a gain; may be empty.
    core::Handle<BaseUIFXController> gameItemFX;

    int totalLootAmount = 0;
};

/// Groups the counters.
class WorldMapGameItemsPanelController : public BaseUIElementController {};

} // namespace tarnwick::vyk
