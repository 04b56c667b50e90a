/*
 * Passes taps and farming from an area's view to the rules, and the area's changes back to the
 * view. InitView gives the view its starting state, after which the events bound in BindEvents
 * keep it up to date. Showing info and the hero's arrival are also announced through the map's
 * input context, which must be set by the time that these events come.
 */
#include "worldmap/adapter/WorldMapAreaAdapter.h"

#include "rules/context/GameContext.h"
#include "rules/context/WorldMapPlayerInputContext.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "shell/service/VYKAdService.h"
#include "worldmap/view/WorldMapAreaView.h"

namespace tarnwick::vyk {

// The view is already part of the map's template, so it is handed to the base here and no factory
// has to make one.
WorldMapAreaAdapter::WorldMapAreaAdapter(const core::Handle<WorldMapAreaView>& view,
                                         core::Handle<WorldMapAreaModel> model, code::SimpleLocator& locator,
                                         core::Handle<IUIController> sceneUI)
    : BaseAdapter(view, std::move(model), locator), uiController(std::move(sceneUI)) {}

void WorldMapAreaAdapter::InitViewTransform(engine::SceneObject& parent, engine::Vec3 /*position*/) {
    ViewObject().SetParent(parent);
}

core::Task<> WorldMapAreaAdapter::InitView() {
    const WorldMapArea& area = *Model->Entity;
    // An area need not have a timer; without one the view gets a default time span.
    const core::TimeSpan farmTimeLeft = area.ReadyToFarmTimer ? area.ReadyToFarmTimer->TimeLeft : core::TimeSpan();
    View->Init(*Locator, area.State, WorldMapAreaService::IsAreaPossibleToFarm(*Model), area.IsFarmed, farmTimeLeft);
    // The cast is needed to reach the concrete view class. ObjectOf throws if the scene's UI is
    // gone.
    View.Cast<WorldMapAreaView>()->InitUIElements(ObjectOf(uiController));
    co_return;
}

void WorldMapAreaAdapter::BindEvents() {
    Bind(View->Select, this, &WorldMapAreaAdapter::OnSelect);
    Bind(View->Farm, this, &WorldMapAreaAdapter::OnFarm);
    Bind(View->ExtraFarm, this, &WorldMapAreaAdapter::OnExtraFarm);
    Bind(Model->ShowInfo, this, &WorldMapAreaAdapter::OnShowInfo);
    // Changes that the view can show unaided are bound straight to it. Those bound to this adapter
    // need a rule checked or the input context told.
    Bind(Model->HeroLeft, View, &IWorldMapAreaView::OnHeroLeft);
    Bind(Model->HeroEnters, this, &WorldMapAreaAdapter::OnHeroEntersArea);
    Bind(Model->Reveal, View, &IWorldMapAreaView::OnReveal);
    Bind(Model->Explore, View, &IWorldMapAreaView::OnExplore);
    Bind(Model->Conquer, View, &IWorldMapAreaView::OnConquer);
    Bind(Model->Upgrade, View, &IWorldMapAreaView::OnUpgrade);
    Bind(Model->Farmed, View, &IWorldMapAreaView::OnFarm);
    Bind(Model->ReadyToFarm, this, &WorldMapAreaAdapter::OnReadyToFarm);
    Bind(Model->FarmTimerChange, View, &IWorldMapAreaView::OnFarmTimerChange);
}

void WorldMapAreaAdapter::OnSelect() const {
    if (WorldMapAreaService::IsAreaValidToMoveIn(*Model)) {
        Locator->Get<WorldMapAreaService>()->MoveHeroToArea(*Model);
    }
    // Info is shown for any tapped area, even one that the hero cannot move to.
    OnShowInfo();
}

void WorldMapAreaAdapter::OnShowInfo() const {
    InputContext().AreaShowInfo(View, Model);
}

void WorldMapAreaAdapter::OnHeroEntersArea() const {
    // The area's view reacts first, then the hero is told which view he enters, and the context's
    // listeners hear of it last.
    View->OnHeroEnters();
    InputContext().Hero->EntersArea(View);
    InputContext().HeroEntersArea(Model);
}

void WorldMapAreaAdapter::OnReadyToFarm() const {
    // Asked afresh, since the answer given to the view in InitView may have changed by now.
    View->OnReadyToFarm(WorldMapAreaService::IsAreaPossibleToFarm(*Model));
}

void WorldMapAreaAdapter::OnFarm() const {
    if (WorldMapAreaService::IsAreaReadyToFarm(*Model)) {
        Locator->Get<WorldMapAreaService>()->FarmArea(*Model);
    }
}

void WorldMapAreaAdapter::OnExtraFarm() const {
    // Checked before the ad as well as after it, so that no ad is shown for an area that has
    // nothing to harvest.
    if (!WorldMapAreaService::IsAreaReadyToFarm(*Model)) {
        return;
    }
    // The ad may outlast this scene, and the harvest may have been taken by the time that it ends.
    const auto onComplete = [areaService = Locator->Get<WorldMapAreaService>(), area = Model] {
        // The callback holds the service and the model but not this adapter, which may be gone by
        // then. The handle is tested before it is dereferenced in the call.
        if (area && WorldMapAreaService::IsAreaReadyToFarm(*area)) {
            areaService->ExtraFarmArea(*area);
        }
    };
    // The last callback does nothing, so the extra harvest comes only through onComplete.
    Locator->Get<VYKAdService>()->ShowVideoAd(code::AdType::REWARDED, onComplete, [] {});
}

WorldMapPlayerInputContext& WorldMapAreaAdapter::InputContext() const {
    // Looked up on each call and not stored, so it is the context that is set at that moment.
    return *Locator->Get<GameContext>()->WorldMapUserInputContext.Value();
}

} // namespace tarnwick::vyk
