#pragma once

#include "core/Owner.h"
#include "rules/item/GameItem.h"

namespace tarnwick::vyk {

/// Names the items that the rules know, and does the arithmetic of item collections. A null item throws.
class GameItemService : public core::Owner {
public:
    /// 0 for an item without an entry.
    static int GetGameItemAmountInCollection(const GameItem* gameItem, const ItemCollection& collection);

    /// A negative amount lowers the entry, below zero if need be, and stops at the lowest int. A positive one stops at
    /// LARGEST_AMOUNT, and never lowers an entry that is already above it.
    static void AddGameItemToCollection(const GameItem* item, int amount, ItemCollection& collection);
    static void AddGameItemsArrayToCollection(const ItemTable& items, ItemCollection& collection);

    /// Throws, and changes nothing, when less is held. An entry that reaches zero stays.
    static void SubtractGameItemFromCollection(const GameItem* item, int amount, ItemCollection& collection);

    /// Even a requirement of zero needs an entry.
    static bool CollectionHasEnoughGameItems(const ItemCollection& collection, const ItemCollection& itemsToCheck);

    /// Throws an ArgumentError for a table that lists an item twice.
    static ItemCollection ArrayToDictionary(const ItemTable& items);

    /// A row for each item that is shown in lists, with the amount as its description.
    static std::vector<UIItemData> GetUIItemDataFromGameItems(const ItemCollection& collection,
                                                              bool skipNameI18n = true,
                                                              bool skipDescriptionI18n = true);

    /// Multiplies the gold, rounding half to even, and returns by how much it changed. Throws, and changes nothing,
    /// where the gold would fall below zero.
    int ModifyGoldInCollection(ItemCollection& collection, float modifier) const;

    const GameItem* PlayerEnergy = nullptr;
    const GameItem* Gold = nullptr;
    const GameItem* RaidTutorialPassedReward = nullptr;
    const GameItem* WorldMapTutorialPassedReward = nullptr;
    const GameItem* ShopUnlockedReward = nullptr;
    const GameItem* WarriorHeroType = nullptr;
    const GameItem* MageHeroType = nullptr;
    const GameItem* ThiefHeroType = nullptr;
};

} // namespace tarnwick::vyk
