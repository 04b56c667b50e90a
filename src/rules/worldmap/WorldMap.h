#pragma once

#include "rules/worldmap/WorldMapArea.h"

namespace tarnwick::vyk {

/// The areas of the game, in map order.
class WorldMap : public code::BaseEntity {
public:
    using BaseEntity::BaseEntity;

    std::vector<core::Handle<WorldMapArea>> Areas;
    /// Where a new game starts. Only an authored map has one; the area that is played has the same id.
    core::Handle<const WorldMapArea> StartingArea;
};

/// The map, as the presentation holds it.
class WorldMapModel : public code::BaseModel<WorldMap> {
public:
    using BaseModel::BaseModel;
};

} // namespace tarnwick::vyk
