/*
 * Builds the towers one after another, waiting for each, then makes tower 0 current and builds the
 * hero in it. Afterwards it passes the model's moves between towers on to the raid's view and the
 * hero's view.
 */
#include "raid/adapter/RaidAdapter.h"

#include "raid/tower/RaidView.h"
#include "raid/tower/TowerView.h"
#include "rules/tower/TowerService.h"

namespace tarnwick::vyk {

core::Task<> RaidAdapter::InitView() {
    const auto view = View.Cast<RaidView>();
    view->Init(*Locator, static_cast<int>(Model->Entity->Towers.size()));

    for (const auto& tower : Model->Entity->Towers) {
        const engine::Vec3 position = view->GetTowerPosition(static_cast<int>(towerAdapters.size()));
        // Bindings keep the address of an adapter, and a deque does not move its elements when one
        // is added at the end.
        TowerAdapter& adapter = towerAdapters.emplace_back(Locator->Get<TowerService>()->ModelOf(*tower), *Locator);
        auto buildTower = adapter.Init(&ViewObject(), position);
        co_await buildTower;
        view->TowerViews.push_back(adapter.View);
    }

    // This comes before the hero is built, because his starting place is read from the current
    // tower.
    view->OnHeroMoveToTower(0);
    auto buildHero = heroAdapter.Init(&ViewObject(), view->CurrentTower().Cast<TowerView>()->HeroInitialPosition());
    co_await buildHero;
}

void RaidAdapter::BindEvents() {
    Bind(Model->HeroMoveToTower, this, &RaidAdapter::OnHeroMoveToTower);
}

void RaidAdapter::OnHeroMoveToTower(const core::Handle<TowerModel>& /*tower*/, int towerIndex) {
    View->OnHeroMoveToTower(towerIndex);
    CurrentHeroView(*Locator).MoveToTower(View->CurrentTower());
}

} // namespace tarnwick::vyk
