#pragma once

#include "rules/item/GameItemModifier.h"
#include "rules/item/GameItemService.h"
#include "shell/config/BaseAssets.h"

namespace tarnwick::vyk {

/// A currency or a marker item.
class GameItemSO : public BaseEntitySO<GameItem> {
public:
    void Fields(core::FieldTable& fields) override;
};

/// Every item of the game.
class GameItemStorageSO : public BaseStorageSO<GameItem> {};

/// Picks the items that the rules know by their role.
class GameItemServiceSO : public BaseLogicSO<GameItemService> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

/// A change to the amount of one item.
class GameItemModifierSO : public BaseEntitySO<GameItemModifier> {
public:
    void Fields(core::FieldTable& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
};

/// The operation of a modifier that multiplies.
class MultiplyGameItemModifierOperationSO : public BaseLogicSO<MultiplyGameItemModifierOperation> {};

} // namespace tarnwick::vyk
