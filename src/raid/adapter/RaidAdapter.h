#pragma once

#include "raid/adapter/TowerAdapter.h"
#include "rules/raid/RaidModel.h"

namespace tarnwick::vyk {

/// Builds all of a raid's views, depth first and the hero last, and owns the adapters that join them to the rules.
class RaidAdapter : public BaseAdapter<IRaidView, RaidModel> {
public:
    RaidAdapter(core::Handle<RaidModel> model, core::Handle<HeroModel> heroModel, code::SimpleLocator& locator)
        : BaseAdapter(std::move(model), locator), heroAdapter(std::move(heroModel), locator) {}

private:
    core::Task<> InitView() override;
    void BindEvents() override;
    void OnHeroMoveToTower(const core::Handle<TowerModel>& tower, int towerIndex);

    std::deque<TowerAdapter> towerAdapters;
    HeroAdapter heroAdapter;
};

} // namespace tarnwick::vyk
