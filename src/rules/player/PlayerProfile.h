#pragma once

#include "framework/timedevent/TimedEvent.h"
#include "rules/item/GameItem.h"

namespace tarnwick::vyk {

/// What the player owns.
class PlayerProfile : public code::BaseEntity {
public:
    using BaseEntity::BaseEntity;

    ItemCollection GameItems;
    /// Gives one energy back each period; empty while none is missing.
    core::Handle<code::SimpleTimedEvent> EnergyRestoreTimer;
    /// The cooldown after energy was restored for an ad; empty while the offer stands.
    core::Handle<code::SimpleTimedEvent> EnergyForAdsTimer;
};

/// Tells the presentation of changes to the profile.
class PlayerProfileModel : public code::BaseModel<PlayerProfile> {
public:
    using BaseModel::BaseModel;

    /// The timer hooks carry the new timer, or an empty handle when it is gone.
    core::Signal<core::Handle<code::TimedEventModel>> EnergyRestoreTimerChange;
    core::Signal<core::Handle<code::TimedEventModel>> EnergyForAdsTimerChange;
    /// Carries the change, which is negative for a withdrawal.
    core::Signal<const GameItem*, int> GameItemAmountChanged;
};

} // namespace tarnwick::vyk
