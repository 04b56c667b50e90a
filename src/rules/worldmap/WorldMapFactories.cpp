/*
 * Copies map entities and converts them to and from save records. Each conversion takes the base
 * factory's result and adds the fields of its own type. The map's factory passes its areas to the
 * area factory, found through the locator, so a map record nests its area records. Area and hero
 * types are saved as ids alone and looked up by id on load, so their factories must be filled
 * before a save is read.
 */
#include "rules/worldmap/WorldMapFactories.h"

#include "rules/player/HeroTypeFactory.h"
#include "rules/save/SavedTimers.h"

#include <fmt/core.h>

namespace tarnwick::vyk {

std::shared_ptr<WorldMapArea> WorldMapAreaFactory::Clone(const WorldMapArea& area) {
    auto clone = BaseEntityFactory::Clone(area);
    clone->UpgradeLevel = area.UpgradeLevel;
    clone->State = area.State;
    clone->AreaType = area.AreaType;
    clone->IsFarmed = area.IsFarmed;
    clone->ReadyToFarmTimer = area.ReadyToFarmTimer;
    Store(clone);
    return clone;
}

WorldMapAreaPersistentData WorldMapAreaFactory::ToPersistentData(const WorldMapArea& area) const {
    auto record = BaseEntityFactory::ToPersistentData(area);
    record.seed = area.Seed;
    record.upgradeLevel = area.UpgradeLevel;
    // Require throws for an area without a type, so no record is written whose type could not be
    // looked up on load.
    record.areaTypeId = core::Require(area.AreaType).Id;
    record.state = area.State;
    record.isFarmed = area.IsFarmed;
    record.readyToFarmTimer = SaveTimer(*Locator, area.ReadyToFarmTimer);
    return record;
}

core::Handle<WorldMapArea> WorldMapAreaFactory::ToEntity(const WorldMapAreaPersistentData& record) {
    // Tested before the base makes an entity, so a bad record throws with nothing built. A state
    // without a name is a number the enum does not define; level 0 passes and -1 does not.
    if (core::EnumName(record.state).empty() || record.upgradeLevel < 0) {
        throw core::DataError(fmt::format("The state or the level of area {} is out of range", record.id));
    }
    auto area = BaseEntityFactory::ToEntity(record);
    area->Seed = record.seed;
    area->UpgradeLevel = record.upgradeLevel;
    area->AreaType = Locator->Get<WorldMapAreaTypeFactory>()->GetSaved(record.areaTypeId);
    area->State = record.state;
    area->IsFarmed = record.isFarmed;
    area->ReadyToFarmTimer = LoadTimer(*Locator, record.readyToFarmTimer);
    return area;
}

std::shared_ptr<WorldMap> WorldMapFactory::Clone(const WorldMap& map) {
    auto clone = BaseEntityFactory::Clone(map);
    for (const auto& area : map.Areas) {
        // The area factory's Clone has already stored the copy, so the area outlives the temporary
        // shared pointer; the map's list is given only the raw pointer.
        clone->Areas.emplace_back(Locator->Get<WorldMapAreaFactory>()->Clone(*area).get());
    }
    Store(clone);
    return clone;
}

WorldMapPersistentData WorldMapFactory::ToPersistentData(const WorldMap& map) const {
    auto record = BaseEntityFactory::ToPersistentData(map);
    for (const auto& area : map.Areas) {
        record.areas.push_back(Locator->Get<WorldMapAreaFactory>()->ToPersistentData(*area));
    }
    return record;
}

core::Handle<WorldMap> WorldMapFactory::ToEntity(const WorldMapPersistentData& record) {
    auto map = BaseEntityFactory::ToEntity(record);
    for (const auto& area : record.areas) {
        map->Areas.push_back(Locator->Get<WorldMapAreaFactory>()->ToEntity(area));
    }
    return map;
}

WorldMapHeroPersistentData WorldMapHeroFactory::ToPersistentData(const WorldMapHero& hero) const {
    auto record = BaseEntityFactory::ToPersistentData(hero);
    record.heroTypeId = core::Require(hero.HeroType).Id;
    return record;
}

core::Handle<WorldMapHero> WorldMapHeroFactory::ToEntity(const WorldMapHeroPersistentData& record) {
    auto hero = BaseEntityFactory::ToEntity(record);
    hero->HeroType = Locator->Get<HeroTypeFactory>()->GetSaved(record.heroTypeId);
    return hero;
}

} // namespace tarnwick::vyk
