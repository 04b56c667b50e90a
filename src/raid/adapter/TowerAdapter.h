#pragma once

#include "raid/adapter/SectionAdapter.h"
#include "rules/tower/TowerModel.h"

namespace tarnwick::vyk {

/// Joins a tower to its view, and stacks its floors.
class TowerAdapter : public BaseAdapter<ITowerView, TowerModel> {
public:
    TowerAdapter(core::Handle<TowerModel> model, code::SimpleLocator& locator)
        : BaseAdapter(std::move(model), locator) {}

private:
    core::Task<> InitView() override;
    void BindEvents() override;

    std::deque<SectionAdapter> sectionAdapters;
};

} // namespace tarnwick::vyk
