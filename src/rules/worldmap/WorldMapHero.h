#pragma once

#include "core/Signal.h"
#include "framework/model/BaseModel.h"
#include "rules/player/HeroType.h"

namespace tarnwick::vyk {

/// The figure that stands on the current area.
class WorldMapHero : public code::BaseEntity {
public:
    using BaseEntity::BaseEntity;

    const vyk::HeroType* HeroType = nullptr;
};

/// Tells the presentation of changes to the hero on the map.
class WorldMapHeroModel : public code::BaseModel<WorldMapHero> {
public:
    using BaseModel::BaseModel;

    core::Signal<const HeroType*> ChangeHeroType;
};

} // namespace tarnwick::vyk
