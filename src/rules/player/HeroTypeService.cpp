/*
 * Creates the hero type models on first request, and keeps unlocks as marker items in the player's
 * profile, so that an unlock outlives the models.
 */
#include "rules/player/HeroTypeService.h"

#include "rules/item/GameItemService.h"
#include "rules/player/PlayerProfileService.h"

namespace tarnwick::vyk {

HeroTypeService::HeroTypeService(HeroTypeModelFactory& modelFactory, code::SimpleLocator& locator)
    : BaseWorldMapRelatedModelService(modelFactory, locator, core::FullTypeName<HeroTypeService>()) {}

std::vector<core::Handle<HeroTypeModel>> HeroTypeService::GetAllHeroTypes() {
    // The store is empty before the first call and after a Clear, which leaves the authored types
    // in place to build from again. Without this check a second call would create every model
    // twice.
    if (ModelFactory->Count() == 0) {
        for (const auto& heroType : ModelFactory->EntityFactory->GetAll()) {
            Create(heroType);
        }
    }
    return ModelFactory->GetAll();
}

// WARRIOR, MAGE and THIEF each have such a pair, SCOUT has none.
bool HeroTypeService::IsWarriorUnlocked() const {
    return Locator->Get<PlayerProfileService>()->HasGameItem(Locator->Get<GameItemService>()->WarriorHeroType);
}

void HeroTypeService::UnlockWarrior() {
    // Doesn't look for an earlier unlock, so a second call deposits another marker.
    Locator->Get<PlayerProfileService>()->DepositGameItem(Locator->Get<GameItemService>()->WarriorHeroType, 1);
}

bool HeroTypeService::IsMageUnlocked() const {
    return Locator->Get<PlayerProfileService>()->HasGameItem(Locator->Get<GameItemService>()->MageHeroType);
}

void HeroTypeService::UnlockMage() {
    Locator->Get<PlayerProfileService>()->DepositGameItem(Locator->Get<GameItemService>()->MageHeroType, 1);
}

bool HeroTypeService::IsThiefUnlocked() const {
    return Locator->Get<PlayerProfileService>()->HasGameItem(Locator->Get<GameItemService>()->ThiefHeroType);
}

void HeroTypeService::UnlockThief() {
    Locator->Get<PlayerProfileService>()->DepositGameItem(Locator->Get<GameItemService>()->ThiefHeroType, 1);
}

} // namespace tarnwick::vyk
