#pragma once

#include "framework/timedevent/TimedEvent.h"
#include "rules/worldmap/WorldMapAreaState.h"
#include "rules/worldmap/WorldMapAreaType.h"

namespace tarnwick::vyk {

/// One area of the map and the player's progress in it.
class WorldMapArea : public code::BaseEntity {
public:
    using BaseEntity::BaseEntity;

    /// The seed of the area's next raid.
    int Seed = 0;
    int UpgradeLevel = 0;
    const WorldMapAreaType* AreaType = nullptr;
    WorldMapAreaState State = WorldMapAreaState::HIDDEN;
    /// The income was taken, and the area waits for its timer.
    bool IsFarmed = false;
    core::Handle<code::SimpleTimedEvent> ReadyToFarmTimer;
};

/// Tells the presentation of changes to an area.
class WorldMapAreaModel : public code::BaseModel<WorldMapArea> {
public:
    using BaseModel::BaseModel;

    core::Signal<> ShowInfo;
    core::Signal<> HeroLeft;
    core::Signal<> HeroEnters;
    core::Signal<> Reveal;
    core::Signal<> Explore;
    core::Signal<> Conquer;
    core::Signal<> Upgrade;
    /// Carries the loot and the delay until the next farm.
    core::Signal<const ItemCollection&, core::TimeSpan> Farmed;
    core::Signal<> ReadyToFarm;
    /// Carries the time left.
    core::Signal<core::TimeSpan> FarmTimerChange;
};

} // namespace tarnwick::vyk
