/*
 * Builds one card per hero type once the input context is ready, in a routine that awaits each
 * card before it begins the next.
 */
#include "worldmap/hud/WorldMapHeroTypeSelectorController.h"

#include "rules/player/HeroTypeService.h"
#include "shell/ui/quickhint/QuickHintPanelController.h"
#include "worldmap/hud/HeroTypeView.h"

namespace tarnwick::vyk {

void WorldMapHeroTypeSelectorController::Fields(core::FieldTable& fields) {
    BaseUIElementController::Fields(fields);
    fields.Required("selectorItemsContainer", selectorItemsContainer)("itemsBackgrounds", itemsBackgrounds);
    fields("heroTypeQuickHintPanel", heroTypeQuickHintPanel);
}

void WorldMapHeroTypeSelectorController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseUIElementController::OnPlayerInputContextReady(controller);
    StartRoutine(InitHeroTypes());
}

core::Task<> WorldMapHeroTypeSelectorController::InitHeroTypes() {
    const auto heroTypes = Service<HeroTypeService>().GetAllHeroTypes();
    for (const auto& heroType : heroTypes) {
        // The index is the number of cards made so far: with 3 backgrounds the fourth type takes 3
        // % 3 = 0, the first again. An empty list gives null and avoids a modulo by zero.
        const engine::Sprite* background =
            itemsBackgrounds.empty() ? nullptr : itemsBackgrounds[adapters.size() % itemsBackgrounds.size()];
        HeroTypeAdapter& adapter =
            *adapters.emplace_back(std::make_unique<HeroTypeAdapter>(heroType, background, Locator()));
        auto init = adapter.Init(selectorItemsContainer, engine::Vec3(0));
        co_await init;
        // The view is used after the awaited Init, which has to create it first.
        adapter.View.Cast<HeroTypeView>()->InitQuickHint(heroType->Entity->GameItem, heroTypeQuickHintPanel);
    }
}

} // namespace tarnwick::vyk
