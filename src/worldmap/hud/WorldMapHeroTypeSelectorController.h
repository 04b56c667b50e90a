#pragma once

#include "shell/ui/element/BaseUIElementController.h"
#include "worldmap/adapter/HeroTypeAdapter.h"

namespace tarnwick::vyk {

class QuickHintPanelController;

/// Lays out a card for each hero type, from which the player picks the hero of the next raid.
class WorldMapHeroTypeSelectorController : public BaseUIElementController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;

private:
    core::Task<> InitHeroTypes();

    core::Handle<engine::SceneObject> selectorItemsContainer;
    /// Of the chosen card, in the order of the hero types; where they run out, they begin again.
    std::vector<const engine::Sprite*> itemsBackgrounds;
    core::Handle<QuickHintPanelController> heroTypeQuickHintPanel;

    std::vector<std::unique_ptr<HeroTypeAdapter>> adapters;
};

} // namespace tarnwick::vyk
