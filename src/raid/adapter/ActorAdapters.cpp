/*
 * Connects the signals of actor and hero models to the views that show them. `ActorAdapter` is a
 * plain relay, with each model signal going straight to a view method. `HeroAdapter` also serves
 * the view's own signals, and takes the defeat itself so that the raid hears of it too.
 */
#include "raid/adapter/ActorAdapters.h"

#include "rules/context/GameContext.h"
#include "rules/context/RaidDataContext.h"
#include "rules/context/RaidPlayerInputContext.h"
#include "rules/raid/CurrentRaid.h"
#include "rules/raid/RaidModel.h"

namespace tarnwick::vyk {

core::Task<> ActorAdapter::InitView() {
    View->Init(*Locator, Model->Entity->HP);
    co_return;
}

void ActorAdapter::BindEvents() {
    Bind(Model->Defeat, View, &IActorView::OnDefeat);
    Bind(Model->Attack, View, &IActorView::OnAttack);
    Bind(Model->AttackImmediately, View, &IActorView::OnAttackImmediately);
    Bind(Model->ShowBlock, View, &IActorView::OnShowBlock);
    Bind(Model->Reset, View, &IActorView::OnReset);
}

core::Task<> HeroAdapter::InitView() {
    View->Init(*Locator, Model->Entity->HP);
    co_return;
}

void HeroAdapter::BindEvents() {
    // These two signals belong to the view itself. `RoomAdapter` and `RaidAdapter` raise them
    // through `CurrentHeroView`, so they need no link to this adapter.
    Bind(View->EntersRoom, View, &IHeroView::OnDropInRoom);
    Bind(View->MoveToTower, View, &IHeroView::OnMoveToTower);
    Bind(Model->Attack, View, &IHeroView::OnAttack);
    Bind(Model->Defeat, this, &HeroAdapter::OnDefeat);
    Bind(Model->Pickup, View, &IHeroView::OnPickup);
    Bind(Model->UpdateHP, View, &IHeroView::OnUpdateHP);
    Bind(Model->TowerComplete, [this](const core::Handle<TowerModel>& /*tower*/) { View->OnTowerComplete(); });
    Bind(Model->Reset, View, &IHeroView::OnReset);
}

// The figure is told first, so it has reacted before the raid's rules act on the defeat.
void HeroAdapter::OnDefeat() {
    View->OnDefeat();
    CurrentRaid(*Locator)->Raid->HeroDefeated();
}

// Nothing is checked on the way, so call it only while the input context holds a hero.
IHeroView& CurrentHeroView(const code::SimpleLocator& locator) {
    return *locator.Get<GameContext>()->RaidUserInputContext->Hero.Value();
}

} // namespace tarnwick::vyk
