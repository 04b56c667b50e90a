/*
 * Sets up a room view that the floor already contains, and adds a figure for each actor. When the
 * hero comes or goes, the room's view is told first, and then the hero's view gets the room as an
 * argument.
 */
#include "raid/adapter/RoomAdapter.h"

#include "raid/tower/RoomView.h"
#include "rules/actor/ActorService.h"

namespace tarnwick::vyk {

core::Task<> RoomAdapter::InitView() {
    const auto room = View.Cast<RoomView>();
    room->Init(*Locator, Model->Entity->IndexInTowerPath);
    ViewObject().Name += fmt::format("R{}", Model->Id());

    for (const auto& actor : Model->Entity->Actors) {
        // The count of adapters, read before the new one is added, is the actor's index. Three
        // actors ask for places 0, 1 and 2 out of 3, so the room can spread them by the total.
        const engine::Vec3 position = room->GetActorPositionByIndex(actorAdapters.size(), Model->Entity->Actors.size());
        ActorAdapter& adapter = actorAdapters.emplace_back(Locator->Get<ActorService>()->ModelOf(*actor), *Locator);
        auto build = adapter.Init(&room->Figures(), position);
        co_await build;
    }
}

void RoomAdapter::BindEvents() {
    Bind(Model->HeroEnters, this, &RoomAdapter::OnHeroEnters);
    Bind(Model->HeroLeaves, this, &RoomAdapter::OnHeroLeaves);
    Bind(Model->ShowBlock, View, &IRoomView::OnShowBlock);
}

void RoomAdapter::OnHeroEnters() {
    View->OnHeroEnters();
    CurrentHeroView(*Locator).EntersRoom(View);
}

void RoomAdapter::OnHeroLeaves() {
    View->OnHeroLeft();
    CurrentHeroView(*Locator).LeavesRoom(View);
}

} // namespace tarnwick::vyk
