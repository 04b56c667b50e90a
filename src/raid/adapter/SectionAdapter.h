#pragma once

#include "raid/adapter/RoomAdapter.h"
#include "rules/section/SectionModel.h"

namespace tarnwick::vyk {

/// Joins a floor to its view, and hands the player's drops and turns to the rules.
class SectionAdapter : public BaseAdapter<ISectionView, SectionModel> {
public:
    SectionAdapter(core::Handle<SectionModel> model, code::SimpleLocator& locator)
        : BaseAdapter(std::move(model), locator) {}

    float ViewHeight() const { return View->Height(); }

private:
    core::Task<> InitView() override;
    void BindEvents() override;
    void OnHeroDropIn();
    void OnTurn(int direction, bool turnCamera);
    void OnHeroEnters();
    void OnHeroLeaves();

    std::deque<RoomAdapter> roomAdapters;
};

} // namespace tarnwick::vyk
