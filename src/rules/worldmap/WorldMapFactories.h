#pragma once

#include "framework/model/BaseModelFactory.h"
#include "rules/AuthoredEntityFactory.h"
#include "rules/save/SaveRecords.h"
#include "rules/worldmap/WorldMap.h"
#include "rules/worldmap/WorldMapHero.h"

namespace tarnwick::vyk {

/// Lists the game's area types by id.
class WorldMapAreaTypeFactory : public AuthoredEntityFactory<WorldMapAreaType> {
public:
    explicit WorldMapAreaTypeFactory(code::SimpleLocator& locator)
        : AuthoredEntityFactory(locator, "WorldMapAreaType cannot be created dynamically!") {}
};

/// Stores the areas, and converts them to and from their save records.
class WorldMapAreaFactory : public code::BaseEntityFactory<WorldMapArea, WorldMapAreaPersistentData> {
public:
    using BaseEntityFactory::BaseEntityFactory;
    using BaseEntityFactory::ToEntity;

    /// Stores a copy whose series of raids starts at seed 0.
    std::shared_ptr<WorldMapArea> Clone(const WorldMapArea& area) override;

    WorldMapAreaPersistentData ToPersistentData(const WorldMapArea& area) const override;

    /// Throws for an unknown area type, and for a state or a level out of range.
    core::Handle<WorldMapArea> ToEntity(const WorldMapAreaPersistentData& record) override;
};

/// Stores the map, and converts it with its areas to and from its save record.
class WorldMapFactory : public code::BaseEntityFactory<WorldMap, WorldMapPersistentData> {
public:
    using BaseEntityFactory::BaseEntityFactory;
    using BaseEntityFactory::ToEntity;

    /// Stores a copy of the map and of each area; it has no starting area.
    std::shared_ptr<WorldMap> Clone(const WorldMap& map) override;

    WorldMapPersistentData ToPersistentData(const WorldMap& map) const override;
    core::Handle<WorldMap> ToEntity(const WorldMapPersistentData& record) override;
};

/// Stores the map's hero, and converts him to and from his save record.
class WorldMapHeroFactory : public code::BaseEntityFactory<WorldMapHero, WorldMapHeroPersistentData> {
public:
    using BaseEntityFactory::BaseEntityFactory;
    using BaseEntityFactory::ToEntity;

    WorldMapHeroPersistentData ToPersistentData(const WorldMapHero& hero) const override;

    /// Throws for an unknown hero type.
    core::Handle<WorldMapHero> ToEntity(const WorldMapHeroPersistentData& record) override;
};

using WorldMapAreaModelFactory = code::BaseModelFactory<WorldMapAreaModel, WorldMapAreaFactory>;
using WorldMapModelFactory = code::BaseModelFactory<WorldMapModel, WorldMapFactory>;
using WorldMapHeroModelFactory = code::BaseModelFactory<WorldMapHeroModel, WorldMapHeroFactory>;

} // namespace tarnwick::vyk
