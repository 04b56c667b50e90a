#pragma once

#include "core/Signal.h"
#include "framework/model/BaseModel.h"
#include "rules/actor/Actor.h"

namespace tarnwick::vyk {

/// What the rules tell the presentation about an actor.
class ActorModel : public code::BaseModel<Actor> {
public:
    using BaseModel::BaseModel;

    core::Signal<> Defeat;
    /// The winner of a fight strikes, or an artifact takes effect.
    core::Signal<> Attack;
    /// An enemy strikes first in a fight that it loses.
    core::Signal<> AttackImmediately;
    /// Raised on the hero with an item and its amount, which is negative when a tower reset takes it back.
    core::Signal<const GameItem*, int> GetLoot;
    /// This guard or blocker has stopped a move.
    core::Signal<> ShowBlock;
    /// A tower reset has restored the actor.
    core::Signal<> Reset;
};

} // namespace tarnwick::vyk
