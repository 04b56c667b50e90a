#pragma once

#include "engine/assets/AssetReferences.h"
#include "rules/context/ShopContext.h"
#include "shell/ui/element/OverlayScreens.h"

namespace tarnwick::vyk {

/// Lists every product, with the group that the player came for first, below a word from the merchant.
class ShopScreenController : public BaseUIItemsScreenWithBgOverlayController {
public:
    void Fields(core::FieldTable& fields) override;

    void ShowShopLayout(ShopLayout newLayout);

protected:
    void OnCreate() override;

private:
    void InitShopLayout(ShopLayout newLayout);
    void OnShowProductInfo(const ShopProduct* product) const;
    const engine::TemplateAddress& RowTemplateOf(const ShopProduct& product) const;

    engine::TemplateAddress inAppItemTemplate;
    engine::TemplateAddress energyForAdsItemTemplate;
    const ShopProduct* energyForAdsProduct = nullptr;

    /// That of the rows; none until they are built, and again once their texts are out of date.
    std::optional<ShopLayout> layout;
};

} // namespace tarnwick::vyk
