/*
 * Keeps two totals on the raid context: Loot for the whole raid, and CurrentTowerLoot for the part
 * gained in the active tower. Each collected row goes into both, which lets a tower reset subtract
 * the second from the first. After a win the rewards are added in the same way, and the raid's
 * total is deposited in the player's profile. The total stays in place afterwards, since the extra
 * loot is worked out from it.
 */
#include "rules/raid/LootService.h"

#include "rules/actor/HeroModel.h"
#include "rules/context/GameContext.h"
#include "rules/context/RaidDataContext.h"
#include "rules/context/RaidGenerationContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/item/GameItemModifier.h"
#include "rules/item/GameItemService.h"
#include "rules/player/HeroType.h"
#include "rules/player/PlayerProfileService.h"
#include "rules/raid/CurrentRaid.h"
#include "rules/worldmap/WorldMapAreaService.h"

namespace tarnwick::vyk {

namespace {

constexpr float EXTRA_LOOT_MODIFIER = 3.0F;

const WorldMapAreaTypeSettings& CurrentAreaSettings(const code::SimpleLocator& locator) {
    return SettingsOf(locator.Get<GameContext>()->WorldMapContext->CurrentArea->Entity->AreaType);
}

} // namespace

void LootService::CollectRaidLoot(const ItemTable& loot, core::Handle<HeroModel> hero) {
    for (const auto& [item, amount] : loot) {
        const auto raid = CurrentRaid(*Locator);
        GameItemService::AddGameItemToCollection(item, amount, raid->Loot);
        GameItemService::AddGameItemToCollection(item, amount, raid->CurrentTowerLoot);
        // Victory rewards are collected with a null hero, so they change the totals without
        // raising his loot hook.
        if (hero) {
            hero->GetLoot(item, amount);
        }
    }
}

void LootService::ClearCurrentTowerLoot() {
    CurrentRaid(*Locator)->CurrentTowerLoot.Clear();
}

void LootService::ClearCurrentRaidLoot() {
    CurrentRaid(*Locator)->Loot.Clear();
}

void LootService::ResetActiveTowerLoot() {
    const auto raid = CurrentRaid(*Locator);
    // Walks a copy, so that a listener of the hero's hook cannot disturb the loop.
    for (const auto& [item, amount] : ItemCollection(raid->CurrentTowerLoot)) {
        // The raid's total covers this amount because CollectRaidLoot adds to both. With 50 in
        // Loot and 20 from this tower, 30 stays and the hero is told -20.
        GameItemService::SubtractGameItemFromCollection(item, amount, raid->Loot);
        if (raid->Hero) {
            raid->Hero->GetLoot(item, -amount);
        }
    }
    raid->CurrentTowerLoot.Clear();
}

void LootService::CalculateFirstRaidVictoryRewards() {
    CollectRaidLoot(CurrentAreaSettings(*Locator).FirstRaidVictoryReward, nullptr);
}

void LootService::CalculateUsualRaidVictoryRewards() {
    CollectRaidLoot(CurrentAreaSettings(*Locator).UsualRaidVictoryReward, nullptr);
}

void LootService::CalculateRaidExtraLootFromHeroType() {
    const HeroType& heroType = core::Require(CurrentRaidGeneration(*Locator)->HeroType);
    // Added before the modifiers run, so they work on the reward too: 40 in Loot plus a reward of
    // 10, doubled, gives 100 and not 90.
    CollectRaidLoot(heroType.VictoryReward, nullptr);

    ItemCollection& loot = CurrentRaid(*Locator)->Loot;
    for (const GameItemModifier* modifier : heroType.VictoryModifiers) {
        // A modifier whose item is not in the loot is skipped. Several for one item build on each
        // other, since each reads the amount the last one wrote.
        if (int* amount = loot.Find(core::Require(modifier).Item)) {
            *amount = modifier->GetModifiedValue(modifier->Item, *amount);
        }
    }
}

void LootService::AcceptCurrentRaidLoot() {
    const auto area = CurrentRaidGeneration(*Locator)->RaidWorldMapArea;
    const auto areas = Locator->Get<WorldMapAreaService>();
    if (areas->IsAreaEligibleForFirstRaidVictoryReward(*area)) {
        CalculateFirstRaidVictoryRewards();
    }
    CalculateUsualRaidVictoryRewards();
    // Comes after the other rewards, so that the hero type's modifiers also cover them.
    if (areas->IsAreaEligibleForRaidExtraLootFromHeroType(*area)) {
        CalculateRaidExtraLootFromHeroType();
    }
    // Loot is not cleared by the deposit, so a second call would pay it again.
    Locator->Get<PlayerProfileService>()->DepositResources(CurrentRaid(*Locator)->Loot);
}

void LootService::AcceptExtraRaidLoot() {
    const auto raid = CurrentRaid(*Locator);
    const auto items = Locator->Get<GameItemService>();
    const ItemCollection extraLoot{{items->Gold, items->ModifyGoldInCollection(raid->Loot, EXTRA_LOOT_MODIFIER)}};
    // The payment holds gold alone, and is then recorded in the raid context in place of any
    // earlier value.
    Locator->Get<PlayerProfileService>()->DepositResources(extraLoot);
    raid->ExtraLoot = extraLoot;
}

} // namespace tarnwick::vyk
