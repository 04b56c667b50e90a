/*
 * Carries the state of a hero type to its card and the card's taps back to the rules. InitView
 * hands over the starting state, and BindEvents ties the later changes to it: deselection goes
 * straight to the view, while taps and item changes pass through this adapter.
 */
#include "worldmap/adapter/HeroTypeAdapter.h"

#include "rules/context/GameContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/worldmap/WorldMapHeroService.h"
#include "worldmap/hud/HeroTypeView.h"

namespace tarnwick::vyk {

void HeroTypeAdapter::InitViewTransform(engine::SceneObject& parent, engine::Vec3 /*position*/) {
    ViewObject().SetParent(parent, false);
}

core::Task<> HeroTypeAdapter::InitView() {
    // Read now, and not before the view's load: a type may have been chosen or gained meanwhile.
    const HeroType* playerHeroType = Locator->Get<GameContext>()->WorldMapContext->Hero->Entity->HeroType;
    const auto availableHeroTypes = Locator->Get<PlayerProfileService>()->GetAvailableHeroTypes();

    // Must precede Init, which draws the selection at once and uses this sprite if the type is the
    // chosen one.
    View.Cast<HeroTypeView>()->ActiveBackground = activeBackground;
    View->Init(*Locator, Model->Entity->GameItem, core::Require(playerHeroType).Id == Model->Id(),
               std::ranges::count(availableHeroTypes, Model) > 0);
    co_return;
}

void HeroTypeAdapter::BindEvents() {
    Bind(View->Select, this, &HeroTypeAdapter::OnSelect);
    Bind(Model->Deselect, View, &IHeroTypeView::OnDeselect);
    Bind(Locator->Get<PlayerProfileService>()->Player()->GameItemAmountChanged, this,
         &HeroTypeAdapter::OnPlayerHeroTypeChanged);
}

void HeroTypeAdapter::OnSelect() const {
    Locator->Get<WorldMapHeroService>()->SelectHeroType(*Model);
    View->OnSelect();
}

void HeroTypeAdapter::OnPlayerHeroTypeChanged(const GameItem* item, int change) const {
    // The player's event reports other items too, and losses. A change of 1 in this type's own
    // item celebrates the card, while -1 does nothing.
    if (change > 0 && item == Model->Entity->GameItem) {
        View->OnAcquire(item);
    }
}

} // namespace tarnwick::vyk
