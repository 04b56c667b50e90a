#pragma once

#include "rules/item/GameItem.h"

namespace tarnwick::vyk {

/// An item collection, which it changes in place, seen as what an action costs or is paid from.
class GameItemsCollectionEnergy {
public:
    explicit GameItemsCollectionEnergy(ItemCollection& collection) : energy(&collection) {}

    GameItemsCollectionEnergy& Add(const GameItemsCollectionEnergy& other);

    /// Throws at the first item that is short; those before it stay subtracted.
    GameItemsCollectionEnergy& Subtract(const GameItemsCollectionEnergy& other);

    /// Like Subtract, but takes what there is of an item that is short.
    GameItemsCollectionEnergy& SubtractAvailable(const GameItemsCollectionEnergy& other);

    bool IsMoreOrEqual(const GameItemsCollectionEnergy& other) const;

private:
    ItemCollection* energy;
};

} // namespace tarnwick::vyk
