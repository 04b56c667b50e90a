#pragma once

#include "core/Signal.h"
#include "framework/model/BaseModel.h"
#include "rules/raid/Raid.h"

namespace tarnwick::vyk {

class ActorModel;
class TowerModel;

/// A raid's progress, and what the rules tell the presentation about it.
class RaidModel : public code::BaseModel<Raid> {
public:
    using BaseModel::BaseModel;

    bool IsCompleted = false;

    core::Signal<> Completed;
    core::Signal<> TowerCompleted;
    /// Raised before anything is reset.
    core::Signal<> TowerReset;
    /// The active tower and its index; a tower reset raises it too.
    core::Signal<core::Handle<TowerModel>, int> HeroMoveToTower;
    /// Raised by the presentation, once it has queued the hero's defeat.
    core::Signal<> HeroDefeated;
    /// Reports the hero too.
    core::Signal<core::Handle<ActorModel>> ActorDefeated;
};

} // namespace tarnwick::vyk
