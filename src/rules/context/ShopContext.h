#pragma once

#include "core/Signal.h"

namespace tarnwick::vyk {

struct ShopProduct;

/// Which group of products the shop opens on; the values are the products' groups.
enum class ShopLayout { NONE = 0, ENERGY = 1, EXPLORATION_POINTS = 2, CONQUER_POINTS = 3, WISDOM_POINTS = 4 };

/// The shop's products, and the hooks that open its screen.
class ShopContext : public core::Owner {
public:
    core::Signal<const ShopProduct*> ShowProductInfo;
    core::Signal<ShopLayout> ShowShopLayout;
    std::vector<const ShopProduct*> Products;
};

} // namespace tarnwick::vyk
