#pragma once

#include "framework/service/BaseService.h"
#include "rules/item/GameItem.h"

namespace tarnwick::vyk {

class HeroModel;

/// Keeps the running raid's loot, and pays it into the player's profile after a win.
class LootService : public code::BaseService {
public:
    explicit LootService(code::SimpleLocator& locator) : BaseService(locator) {}

    /// Adds to the raid's and the tower's loot, and tells the hero, if one is given, of each row.
    void CollectRaidLoot(const ItemTable& loot, core::Handle<HeroModel> hero);

    void ClearCurrentTowerLoot();
    void ClearCurrentRaidLoot();

    /// Takes back what was collected in the active tower.
    void ResetActiveTowerLoot();

    void CalculateFirstRaidVictoryRewards();
    void CalculateUsualRaidVictoryRewards();

    /// Adds the hero type's reward, then applies its modifiers to the whole of the raid's loot.
    void CalculateRaidExtraLootFromHeroType();

    /// Adds the rewards that the area is eligible for and deposits everything. Comes before the area's seed advances.
    void AcceptCurrentRaidLoot();

    /// Triples the raid's gold and deposits the difference.
    void AcceptExtraRaidLoot();
};

} // namespace tarnwick::vyk
