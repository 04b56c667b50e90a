#pragma once

#include "core/Handle.h"
#include "rules/item/GameItem.h"

#include <optional>

namespace tarnwick::vyk {

class HeroModel;
class RaidModel;
class RoomModel;
class SectionModel;
class TowerModel;
struct WorldMapAreaType;

/// The state of the raid being played.
class RaidDataContext : public core::Owner {
public:
    explicit RaidDataContext(const WorldMapAreaType* areaType) : RaidWorldMapAreaType(areaType) {}

    /// Puts the hero in front of the active tower, from where he may drop into any section.
    void PlaceHeroOutside() {
        ActiveColumn = 0;
        HeroRoom = nullptr;
        HeroSection = nullptr;
        HeroTower = nullptr;
    }

    const WorldMapAreaType* RaidWorldMapAreaType;
    core::Handle<RaidModel> Raid;
    core::Handle<HeroModel> Hero;

    /// All three are empty until the hero's first drop into the active tower.
    core::Handle<TowerModel> HeroTower;
    core::Handle<SectionModel> HeroSection;
    core::Handle<RoomModel> HeroRoom;
    /// The column of the hero's room, in which the next drop lands.
    int ActiveColumn = 0;
    int ActiveTower = 0;

    /// Everything collected in the raid so far.
    ItemCollection Loot;
    /// The part of Loot that a tower reset takes back.
    ItemCollection CurrentTowerLoot;
    /// What the rewarded ad added, once it has.
    std::optional<ItemCollection> ExtraLoot;
};

} // namespace tarnwick::vyk
