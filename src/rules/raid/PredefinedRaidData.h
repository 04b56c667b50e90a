#pragma once

#include "framework/data/Records.h"

#include <vector>

// A scripted raid as it is authored. Each entity takes its record's id, so ids are unique within each kind.

namespace tarnwick::vyk {

struct ActorType;
class ITowerGenerationStrategy;

/// One actor of a scripted room.
struct PredefinedActorData : code::BasePredefinedData {
    void Fields(core::FieldTable& fields);

    const vyk::ActorType* ActorType = nullptr;
    int HP = 0;
};

/// A scripted room, with its actors in fight order.
struct PredefinedRoomData : code::BasePredefinedData {
    void Fields(core::FieldTable& fields);

    std::vector<PredefinedActorData> Actors;
};

/// A scripted section, with its rooms by column.
struct PredefinedSectionData : code::BasePredefinedData {
    void Fields(core::FieldTable& fields);

    std::vector<PredefinedRoomData> Rooms;
};

/// A scripted tower, with its sections from the bottom up.
struct PredefinedTowerData : code::BasePredefinedData {
    void Fields(core::FieldTable& fields);

    std::vector<PredefinedSectionData> Sections;
    const ITowerGenerationStrategy* Strategy = nullptr;
    /// Room ids in path order.
    std::vector<code::EntityId> TowerPath;
    int Height = 0;
    int Width = 0;
};

/// A scripted raid, with its towers in order.
struct PredefinedRaidData : code::BasePredefinedData {
    void Fields(core::FieldTable& fields);

    std::vector<PredefinedTowerData> Towers;
};

} // namespace tarnwick::vyk
