/*
 * Builds a floor's rooms and links its view to the rules in both directions. A drop or turn by the
 * player goes from the view to `SectionService`, and what the model then signals comes back to the
 * view. The hero's arrival and departure reach the floor's view first and his own view second.
 */
#include "raid/adapter/SectionAdapter.h"

#include "raid/tower/RoomView.h"
#include "rules/context/RaidDataContext.h"
#include "rules/raid/CurrentRaid.h"
#include "rules/room/RoomService.h"
#include "rules/section/SectionService.h"

namespace tarnwick::vyk {

core::Task<> SectionAdapter::InitView() {
    View->Init(*Locator);
    ViewObject().Name += fmt::format("S{}", Model->Id());
    // The roof becomes a sibling of the floor, so that it no longer inherits the floor's movement
    // and rotation. The floor must already have a parent here.
    if (View->Roof) {
        ObjectOf(View->Roof).SetParent(*ViewObject().Parent());
    }

    for (const auto& room : Model->Entity->Rooms) {
        const auto roomView = View->RoomByIndex(static_cast<int>(roomAdapters.size()));
        roomView.Cast<RoomView>()->Furnish(Model->Entity->Row);
        RoomAdapter& adapter =
            roomAdapters.emplace_back(roomView, Locator->Get<RoomService>()->ModelOf(*room), *Locator);
        // The position has no effect, since `RoomAdapter` overrides `InitViewTransform` to do
        // nothing and the room keeps its place in the floor.
        auto build = adapter.Init(&ViewObject(), engine::Vec3(0));
        co_await build;
    }
}

void SectionAdapter::BindEvents() {
    Bind(View->HeroDropIn, this, &SectionAdapter::OnHeroDropIn);
    // The view's `Turn` is a request and the model's `Turn` is the order to show it, so the two
    // must not be joined directly.
    Bind(View->Turn, this, &SectionAdapter::OnTurn);
    Bind(Model->Turn, View, &ISectionView::OnTurn);
    Bind(Model->Collapse, View, &ISectionView::OnCollapse);
    Bind(Model->MoveDown, View, &ISectionView::OnMoveDown);
    Bind(Model->ReturnToOrigin, View, &ISectionView::OnReturnToOrigin);
    Bind(Model->HeroEnters, this, &SectionAdapter::OnHeroEnters);
    Bind(Model->HeroLeaves, this, &SectionAdapter::OnHeroLeaves);
}

void SectionAdapter::OnHeroDropIn() {
    Locator->Get<SectionService>()->DropHeroInSection(CurrentRaid(*Locator)->Hero, Model);
}

void SectionAdapter::OnTurn(int direction, bool turnCamera) {
    Locator->Get<SectionService>()->RotateSection(Model, direction, turnCamera);
}

void SectionAdapter::OnHeroEnters() {
    View->OnHeroEnters();
    CurrentHeroView(*Locator).EntersSection(View);
}

void SectionAdapter::OnHeroLeaves() {
    View->OnHeroLeaves();
    CurrentHeroView(*Locator).LeavesSection(View);
}

} // namespace tarnwick::vyk
