/*
 * Builds the map from the outside in: first its view, then an adapter for each area in the model's
 * order, and last the hero. Each step is awaited before the next, and the hero has to wait because
 * his position comes from the view of the current area.
 */
#include "worldmap/adapter/WorldMapAdapter.h"

#include "rules/context/GameContext.h"
#include "rules/context/WorldMapDataContext.h"
#include "rules/worldmap/WorldMapAreaService.h"
#include "worldmap/view/WorldMapAreaView.h"

namespace tarnwick::vyk {

WorldMapAdapter::WorldMapAdapter(core::Handle<WorldMapModel> model, core::Handle<WorldMapHeroModel> hero,
                                 code::SimpleLocator& locator, core::Handle<IUIController> sceneUI)
    : BaseAdapter(std::move(model), locator), heroModel(std::move(hero)), uiController(std::move(sceneUI)) {}

core::Task<> WorldMapAdapter::InitView() {
    View->Init(*Locator);
    const auto currentArea = Locator->Get<GameContext>()->WorldMapContext->CurrentArea;
    const auto mesh = ViewObject().Find("Mesh");
    // When no Mesh is found, the areas go under the parent of the map's view.
    const auto areaContainer = mesh ? mesh : ViewObject().Parent();

    // Stays at the origin if none of the map's areas is the current one.
    engine::Vec3 heroPosition(0);
    for (const auto& area : Model->Entity->Areas) {
        const auto areaView = ViewOf(*area);
        const auto areaModel = Locator->Get<WorldMapAreaService>()->GetModelById(area->Id);
        areaAdapters.push_back(std::make_unique<WorldMapAreaAdapter>(areaView, areaModel, *Locator, uiController));
        auto initArea = areaAdapters.back()->Init(areaContainer, engine::Vec3(0));
        co_await initArea;
        if (areaModel == currentArea) {
            heroPosition = areaView->GetHeroPosition();
        }
    }

    // The member is set before the wait below, so a non-null HeroAdapter does not yet mean that
    // the figure is loaded.
    HeroAdapter = std::make_unique<WorldMapHeroAdapter>(heroModel, *Locator);
    auto initHero = HeroAdapter->Init(&ViewObject(), heroPosition);
    co_await initHero;
}

core::Handle<WorldMapAreaView> WorldMapAdapter::ViewOf(const WorldMapArea& area) const {
    const auto* view = View->AreasByType().Find(area.AreaType);
    if (view == nullptr) {
        throw core::DataError("The map has no view of " + core::Require(area.AreaType).Name);
    }
    return view->Cast<WorldMapAreaView>();
}

} // namespace tarnwick::vyk
