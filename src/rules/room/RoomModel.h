#pragma once

#include "core/Signal.h"
#include "framework/model/BaseModel.h"
#include "rules/room/Room.h"

namespace tarnwick::vyk {

/// A room's progress, and what the rules tell the presentation about it.
class RoomModel : public code::BaseModel<Room> {
public:
    using BaseModel::BaseModel;

    /// The hero has been here and beaten every actor.
    bool IsCompleted = false;

    core::Signal<> HeroEnters;
    /// Also raised when he moves to the next tower, and by a tower reset.
    core::Signal<> HeroLeaves;
    /// The room lies beyond a blocker on the hero's way.
    core::Signal<> ShowBlock;
};

} // namespace tarnwick::vyk
