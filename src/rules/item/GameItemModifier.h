#pragma once

#include "rules/item/GameItem.h"

namespace tarnwick::vyk {

/// How a modifier changes an amount.
class IGameItemModifierOperation {
public:
    virtual ~IGameItemModifierOperation() = default;

    virtual int GetModifiedValue(int initialValue, float modifier) const = 0;
};

/// Multiplies in single precision and truncates toward zero.
class MultiplyGameItemModifierOperation : public IGameItemModifierOperation {
public:
    int GetModifiedValue(int initialValue, float modifier) const override;
};

/// An authored change to the amount of one item, such as a hero type's bonus on the gold of a raid.
struct GameItemModifier : code::BaseEntity {
    /// The amount of any other item than Item comes back unchanged.
    int GetModifiedValue(const GameItem* gameItem, int gameItemValue) const;

    std::string Name;
    const GameItem* Item = nullptr;
    const IGameItemModifierOperation* Operation = nullptr;
    float Value = 0;
};

} // namespace tarnwick::vyk
