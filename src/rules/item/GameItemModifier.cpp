/*
 * Changes the amount of one item by an authored factor.
 */
#include "rules/item/GameItemModifier.h"

#include "core/Handle.h"
#include "rules/item/ItemAmount.h"

namespace tarnwick::vyk {

int MultiplyGameItemModifierOperation::GetModifiedValue(int initialValue, float modifier) const {
    // 10 times 1.25 is 12.5, which becomes 12.
    return ToItemAmount(static_cast<float>(initialValue) * modifier);
}

int GameItemModifier::GetModifiedValue(const GameItem* gameItem, int gameItemValue) const {
    // The operation is only required once the item matches.
    return gameItem == Item ? core::Require(Operation).GetModifiedValue(gameItemValue, Value) : gameItemValue;
}

} // namespace tarnwick::vyk
