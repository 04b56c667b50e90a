#pragma once

#include "framework/pair/Pair.h"

#include <vector>

namespace tarnwick::core {
class FieldTable;
}

namespace tarnwick::vyk {

struct ActorType;

/// When one actor type may be generated, and how strong. A count or an HP bound of 0 sets no limit.
struct ActorTypeGenerationSettings {
    void Fields(core::FieldTable& fields);

    /// Percentages of the hero's HP, both included.
    int MinHPRate = 0;
    int MaxHPRate = 0;
    int MinActorsPerRoom = 0;
    int MaxActorsPerRoom = 0;
    int MinActorsPerTower = 0;
    int MaxActorsPerTower = 0;
    int MinHeroHP = 0;
    int MaxHeroHP = 0;
    /// How many actors stand in the room already; -1 for both means that the type must come first.
    int MinPrecedingActorsPerRoom = 0;
    int MaxPrecedingActorsPerRoom = 0;
    /// The same for the tower.
    int MinPrecedingActorsPerTower = 0;
    int MaxPrecedingActorsPerTower = 0;
};

using ActorTypeRow = code::Pair<const ActorType*, ActorTypeGenerationSettings>;
using ActorTypeTable = std::vector<ActorTypeRow>;

/// The actor types that a tower may hold. The order of the rows decides the order of the draws.
struct ActorGenerationSettings {
    /// The first row of Settings for that type, or null; DefaultActors is not searched.
    const ActorTypeGenerationSettings* SettingsByActorType(const ActorType& actorType) const;

    /// What fills a room when nothing of Settings fits.
    ActorTypeTable DefaultActors;
    ActorTypeTable Settings;
};

} // namespace tarnwick::vyk
