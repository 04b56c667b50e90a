/*
 * Does its sums in double and brings them back through ToItemAmount, so that none of them
 * overflows an int. Adding and subtracting are the two steps that change an amount, and the gold
 * factor is built on both, so it keeps their limits. The lists for the UI are made from copies and
 * leave the collection as it is.
 */
#include "rules/item/GameItemService.h"

#include "core/Handle.h"
#include "framework/formatter/NumberFormatter.h"
#include "rules/item/ItemAmount.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

int GameItemService::GetGameItemAmountInCollection(const GameItem* gameItem, const ItemCollection& collection) {
    return collection.ValueOr(&core::Require(gameItem), 0);
}

void GameItemService::AddGameItemToCollection(const GameItem* item, int amount, ItemCollection& collection) {
    const double held = GetGameItemAmountInCollection(item, collection);
    // With 999,999,990 held, a gain of 20 ends at 999,999,999; with 1,200,000,000 held, a gain of
    // 5 changes nothing.
    const double sum = held + amount;
    // A gain stops at the cap, or keeps what is held above it; a loss stops at the lowest amount of 32 bits.
    collection.Set(item, ToItemAmount(amount > 0 ? std::max(held, std::min<double>(sum, LARGEST_AMOUNT)) : sum));
}

void GameItemService::AddGameItemsArrayToCollection(const ItemTable& items, ItemCollection& collection) {
    // Each row builds on the sum left by the one before, so an item listed twice gets both
    // amounts, where ArrayToDictionary would throw.
    for (const auto& [item, amount] : items) {
        AddGameItemToCollection(item, amount, collection);
    }
}

void GameItemService::SubtractGameItemFromCollection(const GameItem* item, int amount, ItemCollection& collection) {
    int* held = collection.Find(item);
    if (held == nullptr || *held < amount) {
        throw core::InvalidOperationError(fmt::format("Can't subtract loot {} with amount {} from loot collection",
                                                      core::Require(item).Name, amount));
    }
    *held = ToItemAmount(static_cast<double>(*held) - amount);
}

bool GameItemService::CollectionHasEnoughGameItems(const ItemCollection& collection,
                                                   const ItemCollection& itemsToCheck) {
    // An empty list of requirements is met by any collection, even an empty one.
    return std::all_of(itemsToCheck.begin(), itemsToCheck.end(), [&](const auto& required) {
        const int* held = collection.Find(required.first);
        return held != nullptr && *held >= required.second;
    });
}

ItemCollection GameItemService::ArrayToDictionary(const ItemTable& items) {
    ItemCollection collection;
    for (const auto& [item, amount] : items) {
        collection.Add(&core::Require(item), amount);
    }
    return collection;
}

std::vector<UIItemData> GameItemService::GetUIItemDataFromGameItems(const ItemCollection& collection, bool skipNameI18n,
                                                                    bool skipDescriptionI18n) {
    std::vector<UIItemData> rows;
    for (const auto& [item, amount] : collection) {
        // The row is a copy, so putting the amount in its description leaves the authored item
        // alone.
        if (auto row = core::Require(item).ToUIItemData()) {
            row->Description = code::NumberFormatter::FormatInteger(amount);
            row->SkipNameI18n = skipNameI18n;
            row->SkipDescriptionI18n = skipDescriptionI18n;
            rows.push_back(std::move(*row));
        }
    }
    return rows;
}

int GameItemService::ModifyGoldInCollection(ItemCollection& collection, float modifier) const {
    const int oldAmount = GetGameItemAmountInCollection(Gold, collection);
    // 5 gold at a factor of 0.5 gives 2.5, which rounds to 2, a change of -3; 7 gold gives 3.5,
    // which rounds to 4.
    const int newAmount = ToItemAmount(std::nearbyint(static_cast<float>(oldAmount) * modifier));
    const int change = ToItemAmount(static_cast<double>(newAmount) - oldAmount);
    // Through the checked steps, so that a factor can never leave a debt of gold behind.
    if (change > 0) {
        AddGameItemToCollection(Gold, change, collection);
    } else if (change < 0) {
        // Negated in double, since the lowest int has no positive counterpart. A factor of -1 on
        // 10 gold asks for 20 to be taken, which the subtraction refuses.
        SubtractGameItemFromCollection(Gold, ToItemAmount(-static_cast<double>(change)), collection);
    }
    return change;
}

} // namespace tarnwick::vyk
