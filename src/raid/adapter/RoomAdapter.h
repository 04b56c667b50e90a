#pragma once

#include "raid/adapter/ActorAdapters.h"
#include "rules/room/RoomModel.h"

#include <deque>

namespace tarnwick::vyk {

/// Joins a room to its place in the floor's view, and fills it with its actors.
class RoomAdapter : public BaseAdapter<IRoomView, RoomModel> {
public:
    RoomAdapter(core::Handle<IRoomView> view, core::Handle<RoomModel> model, code::SimpleLocator& locator)
        : BaseAdapter(std::move(view), std::move(model), locator) {}

private:
    void InitViewTransform(engine::SceneObject& /*parent*/, engine::Vec3 /*position*/) override {}
    core::Task<> InitView() override;
    void BindEvents() override;
    void OnHeroEnters();
    void OnHeroLeaves();

    std::deque<ActorAdapter> actorAdapters;
};

} // namespace tarnwick::vyk
