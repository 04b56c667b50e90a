#pragma once

#include "rules/worldmap/WorldMap.h"
#include "shell/controller/ControllerInterfaces.h"
#include "worldmap/adapter/WorldMapAreaAdapter.h"
#include "worldmap/adapter/WorldMapHeroAdapter.h"

namespace tarnwick::vyk {

/// Loads the map's view, gives each area an adapter, and then stands the hero on the current one.
class WorldMapAdapter : public BaseAdapter<IWorldMapView, WorldMapModel> {
public:
    WorldMapAdapter(core::Handle<WorldMapModel> model, core::Handle<WorldMapHeroModel> hero,
                    code::SimpleLocator& locator, core::Handle<IUIController> sceneUI);

    /// Null until the areas are built.
    std::unique_ptr<WorldMapHeroAdapter> HeroAdapter;

private:
    core::Task<> InitView() override;
    void BindEvents() override {}

    core::Handle<WorldMapAreaView> ViewOf(const WorldMapArea& area) const;

    core::Handle<WorldMapHeroModel> heroModel;
    core::Handle<IUIController> uiController;
    std::vector<std::unique_ptr<WorldMapAreaAdapter>> areaAdapters;
};

} // namespace tarnwick::vyk
