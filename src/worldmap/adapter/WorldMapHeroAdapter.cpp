/*
 * Gives the figure its hero type at the start and passes later changes on.
 */
#include "worldmap/adapter/WorldMapHeroAdapter.h"

namespace tarnwick::vyk {

core::Task<> WorldMapHeroAdapter::InitView() {
    View->Init(*Locator, Model->Entity->HeroType);
    co_return;
}

void WorldMapHeroAdapter::BindEvents() {
    // The view both raises and handles this event; the adapter only joins the two ends.
    Bind(View->EntersArea, View, &IWorldMapHeroView::OnEntersArea);
    Bind(Model->ChangeHeroType, View, &IWorldMapHeroView::OnChangeHeroType);
}

} // namespace tarnwick::vyk
