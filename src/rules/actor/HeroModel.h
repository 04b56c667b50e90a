#pragma once

#include "rules/actor/ActorModel.h"

namespace tarnwick::vyk {

class RoomModel;
class SectionModel;
class TowerModel;

/// What the rules tell the presentation about the hero of a raid.
class HeroModel : public ActorModel {
public:
    using ActorModel::ActorModel;

    /// The old HP, the new HP, and whether a fight changed it.
    core::Signal<int, int, bool> UpdateHP;
    core::Signal<core::Handle<TowerModel>> TowerComplete;
    /// He took an artifact without losing HP.
    core::Signal<> Pickup;
    core::Signal<core::Handle<RoomModel>> EntersRoom;
    core::Signal<core::Handle<RoomModel>> LeavesRoom;
    core::Signal<core::Handle<SectionModel>> EntersSection;
    core::Signal<core::Handle<SectionModel>> LeavesSection;
};

} // namespace tarnwick::vyk
