#pragma once

#include "core/OrderedMap.h"
#include "framework/data/BaseEntity.h"
#include "framework/pair/Pair.h"
#include "rules/item/UIItemData.h"

#include <optional>
#include <string>
#include <vector>

namespace tarnwick::vyk {

/// Something that the player can own: a currency, or a marker whose ownership records an unlock. Items are authored
/// and compared by address.
struct GameItem : code::BaseEntity {
    /// None for an item that is never shown in lists.
    std::optional<UIItemData> ToUIItemData() const {
        if (HasNoUIItemData) {
            return std::nullopt;
        }
        return UIItemData{.Icon = Icon, .Name = Name, .Description = Description};
    }

    std::string Name;
    std::string Description;
    /// The address of a sprite.
    std::string Icon;
    bool HasNoUIItemData = false;
};

/// Authored rows of item and amount: a cost, a reward, loot or a price.
using ItemTable = std::vector<code::Pair<const GameItem*, int>>;

/// Amounts by item, in the order in which the items were first added.
using ItemCollection = core::OrderedMap<const GameItem*, int>;

} // namespace tarnwick::vyk
