/*
 * Gives the map's hero his type, at creation and when another is selected. A selection also
 * deselects the model of the previous type, if it has one, and then signals the hero's model.
 */
#include "rules/worldmap/WorldMapHeroService.h"

#include "rules/context/WorldMapDataContext.h"
#include "rules/player/HeroTypeService.h"

namespace tarnwick::vyk {

core::Handle<WorldMapHeroModel> WorldMapHeroService::Create(const HeroType& heroType) {
    auto hero = Create();
    hero->Entity->HeroType = &heroType;
    return hero;
}

void WorldMapHeroService::SelectHeroType(const HeroTypeModel& heroType) {
    const auto hero = Locator->Get<GameContext>()->WorldMapContext->Hero;
    if (const auto previous = Locator->Get<HeroTypeService>()->GetModelById(core::Require(hero->Entity->HeroType).Id)) {
        previous->Deselect();
    }
    // Set before the signal, so a listener that reads the entity already finds the new type.
    hero->Entity->HeroType = &*heroType.Entity;
    hero->ChangeHeroType(hero->Entity->HeroType);
}

} // namespace tarnwick::vyk
