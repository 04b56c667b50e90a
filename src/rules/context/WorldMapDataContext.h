#pragma once

#include "rules/worldmap/WorldMap.h"
#include "rules/worldmap/WorldMapHero.h"

namespace tarnwick::vyk {

/// The map that is being played, and where its hero stands.
class WorldMapDataContext : public code::BaseEntity {
public:
    using BaseEntity::BaseEntity;

    core::Handle<WorldMapModel> WorldMap;
    core::Handle<WorldMapAreaModel> CurrentArea;
    core::Handle<WorldMapHeroModel> Hero;
};

} // namespace tarnwick::vyk
