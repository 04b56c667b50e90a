/*
 * Keeps the raid button's icon and info in step with the area the hero stands in, and passes a
 * press on to the scene. Arrivals go through the sequencer, so the button changes in its turn
 * among the other animations. A press that is accepted locks the button and ends its interest in
 * arrivals.
 */
#include "worldmap/hud/WorldMapStartRaidButtonController.h"

#include "engine/tween/Tweens.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/context/WorldMapPlayerInputContext.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "worldmap/scene/IWorldMapSceneController.h"

namespace tarnwick::vyk {

void WorldMapStartRaidButtonController::Fields(core::FieldTable& fields) {
    BaseStartRaidButtonController::Fields(fields);
    fields("raidIcon", raidIcon)("areaCompletedIcon", areaCompletedIcon);
}

void WorldMapStartRaidButtonController::OnPlayerInputContextReady(ISceneController& controller) {
    BaseStartRaidButtonController::OnPlayerInputContextReady(controller);
    Game().WorldMapUserInputContext->HeroEntersArea.Subscribe(this,
                                                              &WorldMapStartRaidButtonController::OnHeroEntersArea);
    // Filled now as well, or it would stand empty for as long as the farms' panels take to appear.
    const auto area = Game().WorldMapContext->CurrentArea;
    UpdateButtonIcon(*area->Entity);
    UpdateButtonInfo(*area->Entity);
    OnHeroEntersArea(area);
}

void WorldMapStartRaidButtonController::StartRaid() {
    // A press during animations is dropped, not kept for later. Nothing in this class clears the
    // flag again, so one accepted press is the last.
    if (isButtonPressed || !Sequencer().NoMoreAnimations()) {
        return;
    }
    isButtonPressed = true;
    // With the raid under way, a further arrival must not queue more updates for this button.
    Game().WorldMapUserInputContext->HeroEntersArea.Unsubscribe(this);
    SceneController<IWorldMapSceneController>()->StartRaid();
}

void WorldMapStartRaidButtonController::NotEnoughResourcesToStartRaid() {
    SceneController<IShopAwareController>()->ShowShop(ShopLayout::ENERGY);
}

void WorldMapStartRaidButtonController::OnHeroEntersArea(const core::Handle<WorldMapAreaModel>& area) {
    // The area is captured by handle, so the update shows the area that was entered even if the
    // current one has changed before its turn comes.
    const auto update = [this, area] {
        UpdateButtonIcon(*area->Entity);
        UpdateButtonInfo(*area->Entity);
    };
    Sequencer().EnqueueAnimation(code::ScriptAnimationProvider(update, 0, this, "UI update raid button"));
    Sequencer().EnqueueAnimation(code::TweenAnimationProvider(
        engine::tween::PunchRotation(Object(), {0, 0, 15}, 1, 10, 1), "UI raid button shake"));
}

void WorldMapStartRaidButtonController::UpdateButtonIcon(const WorldMapArea& area) const {
    // Either reason alone is enough, and the two icons are switched oppositely, so one of them
    // shows at a time.
    const bool isCompleted =
        WorldMapAreaService::IsAreaReachedMaxSeed(area) || WorldMapAreaService::IsAreaTutorial(area);
    SwitchVisibility(raidIcon, !isCompleted);
    SwitchVisibility(areaCompletedIcon, isCompleted);
}

} // namespace tarnwick::vyk
