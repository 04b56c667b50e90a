/*
 * Works directly on the collection it points to, one item at a time and through GameItemService,
 * so whoever else holds that collection sees the change.
 */
#include "rules/player/GameItemsCollectionEnergy.h"

#include "rules/item/GameItemService.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

GameItemsCollectionEnergy& GameItemsCollectionEnergy::Add(const GameItemsCollectionEnergy& other) {
    for (const auto& [item, amount] : *other.energy) {
        GameItemService::AddGameItemToCollection(item, amount, *energy);
    }
    return *this;
}

GameItemsCollectionEnergy& GameItemsCollectionEnergy::Subtract(const GameItemsCollectionEnergy& other) {
    for (const auto& [item, amount] : *other.energy) {
        // Checks this one item only; a cost of zero for an item without an entry fails here too.
        if (!GameItemService::CollectionHasEnoughGameItems(*energy, {{item, amount}})) {
            throw core::InvalidOperationError(
                fmt::format("Can't subtract loot {} with amount {} from energy", item->Name, amount));
        }
        GameItemService::SubtractGameItemFromCollection(item, amount, *energy);
    }
    return *this;
}

GameItemsCollectionEnergy& GameItemsCollectionEnergy::SubtractAvailable(const GameItemsCollectionEnergy& other) {
    for (const auto& [item, amount] : *other.energy) {
        // Skips items at zero or in debt: with -2 held and a cost of 3 the minimum would be -2,
        // and subtracting that would wipe out the debt.
        if (const int held = energy->ValueOr(item, 0); held > 0) {
            GameItemService::SubtractGameItemFromCollection(item, std::min(amount, held), *energy);
        }
    }
    return *this;
}

bool GameItemsCollectionEnergy::IsMoreOrEqual(const GameItemsCollectionEnergy& other) const {
    return GameItemService::CollectionHasEnoughGameItems(*energy, *other.energy);
}

} // namespace tarnwick::vyk
