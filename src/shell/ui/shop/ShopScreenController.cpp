/*
 * Opens the shop for the layout that the shop context announces, and rebuilds the rows only if
 * that layout is not the one last built. A rebuild sorts the products, picks a template for each
 * and hands both lists to the panel in matching order. The panel's title is the merchant's voice:
 * a greeting on opening, a description when a product's info is asked for. A newly loaded locale
 * clears the remembered layout, so the next opening writes the rows afresh.
 */
#include "shell/ui/shop/ShopScreenController.h"

#include "framework/i18n/II18nService.h"
#include "framework/math/GameMath.h"
#include "rules/context/GameContext.h"
#include "rules/shop/ShopService.h"
#include "shell/ui/i18n/Translate.h"
#include "shell/ui/shop/ShopUIItemsPanelController.h"

#include <algorithm>

namespace tarnwick::vyk {

namespace {

std::string DrawMerchantGreeting(ShopLayout layout) {
    // Every layout that can be opened needs an entry with at least one key, since both the lookup
    // and the draw count on it.
    static const core::OrderedMap<ShopLayout, std::vector<std::string>> GREETINGS{
        {ShopLayout::NONE,
         {"shop.layout.none.greeting.1", "shop.layout.none.greeting.2", "shop.layout.none.greeting.3"}},
        {ShopLayout::ENERGY, {"shop.layout.energy.greeting.1"}},
        {ShopLayout::EXPLORATION_POINTS, {"shop.layout.ep.greeting.1"}},
        {ShopLayout::CONQUER_POINTS, {"shop.layout.cp.greeting.1"}},
        {ShopLayout::WISDOM_POINTS, {"shop.layout.wp.greeting.1"}},
    };
    const auto& keys = GREETINGS.At(layout);
    // Relies on the upper bound being left out: with three greetings, the range 0 to 3 has to
    // yield 0, 1 or 2.
    const int drawn = code::GameMath::TrueRandomRange(0, static_cast<int>(keys.size()));
    return Translate(keys[static_cast<std::size_t>(drawn)]);
}

} // namespace

void ShopScreenController::Fields(core::FieldTable& fields) {
    BaseUIItemsScreenWithBgOverlayController::Fields(fields);
    fields.Required("inAppItemTemplate", inAppItemTemplate);
    fields.Required("energyForAdsItemTemplate", energyForAdsItemTemplate)("energyForAdsProduct", energyForAdsProduct);
}

void ShopScreenController::OnCreate() {
    InitCloseButtons();
    Game().ShopContext->ShowProductInfo.Subscribe(this, &ShopScreenController::OnShowProductInfo);
    Game().ShopContext->ShowShopLayout.Subscribe(this, &ShopScreenController::ShowShopLayout);
    Service<code::II18nService>().OnLocaleLoaded.Subscribe(this, [this] { layout.reset(); });
}

void ShopScreenController::ShowShopLayout(ShopLayout newLayout) {
    // An optional without a value equals no layout, so the first opening builds the rows as well.
    if (layout != newLayout) {
        InitShopLayout(newLayout);
    }
    itemsPanel->InitTitle(DrawMerchantGreeting(newLayout));
    SwitchAndOverlayUIAnimated(true);
}

void ShopScreenController::InitShopLayout(ShopLayout newLayout) {
    auto products = Service<ShopService>().GetAllProducts();
    // Moves the wanted group to the front and keeps the service's order within both parts: for
    // group 2, products of groups 1, 2, 3, 2 become 2, 2, 1, 3.
    std::stable_partition(products.begin(), products.end(),
                          [&](const ShopProduct* product) { return product->Group == static_cast<int>(newLayout); });

    std::vector<UIItemData> rows;
    for (const ShopProduct* product : products) {
        rows.push_back(product->ToUIItemData());
        rows.back().RowTemplate = RowTemplateOf(*product).name;
    }
    // The products are moved away only after the loop has read them. The panel pairs them with the
    // rows by index, so neither list may be reordered or filtered alone.
    itemsPanel.Cast<ShopUIItemsPanelController>()->InitProducts(std::move(products), rows);
    layout = newLayout;
}

void ShopScreenController::OnShowProductInfo(const ShopProduct* product) const {
    itemsPanel->InitTitle(Translate(core::Require(product).Description));
}

const engine::TemplateAddress& ShopScreenController::RowTemplateOf(const ShopProduct& product) const {
    // Compares addresses, not contents, so the configured product must be the same object that the
    // service lists. This test comes first and wins over IsInAppProduct; with no product
    // configured, it matches none.
    if (&product == energyForAdsProduct) {
        return energyForAdsItemTemplate;
    }
    return product.IsInAppProduct ? inAppItemTemplate : itemsPanel->ItemTemplate;
}

} // namespace tarnwick::vyk
