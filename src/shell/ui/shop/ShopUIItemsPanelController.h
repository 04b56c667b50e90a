#pragma once

#include "shell/ui/item/BaseUIItemsPanelController.h"
#include "shell/ui/shop/ShopProductControllers.h"

namespace tarnwick::vyk {

/// The shop's list, which gives each row its product.
class ShopUIItemsPanelController : public BaseUIItemsPanelController {
public:
    /// There is a row for each product, in the same order.
    void InitProducts(std::vector<const ShopProduct*> rowProducts, const std::vector<UIItemData>& rows) {
        products = std::move(rowProducts);
        InitItems(rows);
    }

protected:
    void InitItem(engine::SceneObject& row, const UIItemData& data, int index) override {
        row.GetComponent<BaseShopProductController>()->Init(data, *products.at(static_cast<std::size_t>(index)));
    }

private:
    std::vector<const ShopProduct*> products;
};

} // namespace tarnwick::vyk
