#pragma once

#include "rules/item/GameItem.h"

#include <tuple>

namespace tarnwick::vyk {

/// An authored offer of the shop.
struct ShopProduct : code::BaseEntity {
    UIItemData ToUIItemData() const { return {.Icon = Icon, .Name = Name, .Description = Description}; }

    /// The order of display: by group, then by the place within it.
    bool ComesBefore(const ShopProduct& other) const {
        return std::tie(Group, InGroupOrder) < std::tie(other.Group, other.InGroupOrder);
    }

    std::string Name;
    std::string Description;
    /// The address of a sprite.
    std::string Icon;
    /// Paid with real money in the store, not with the items of Price.
    bool IsInAppProduct = false;
    /// The product's key, also in the store.
    std::string ProductId;
    ItemTable Items;
    ItemTable Price;
    int Group = 0;
    int InGroupOrder = 0;
};

} // namespace tarnwick::vyk
