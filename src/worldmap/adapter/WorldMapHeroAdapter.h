/*
 * Declares an adapter that adds no state to its base and overrides only the figure's setup and
 * event binding, leaving its placement to the base.
 */
#pragma once

#include "rules/view/WorldMapViews.h"
#include "rules/worldmap/WorldMapHero.h"
#include "shell/view/BaseAdapter.h"

namespace tarnwick::vyk {

/// Binds the map's hero to his figure.
class WorldMapHeroAdapter : public BaseAdapter<IWorldMapHeroView, WorldMapHeroModel> {
public:
    WorldMapHeroAdapter(core::Handle<WorldMapHeroModel> model, code::SimpleLocator& locator)
        : BaseAdapter(std::move(model), locator) {}

private:
    core::Task<> InitView() override;
    void BindEvents() override;
};

} // namespace tarnwick::vyk
