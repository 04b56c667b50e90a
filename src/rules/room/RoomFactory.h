#pragma once

#include "framework/model/BaseModelFactory.h"
#include "rules/room/RoomModel.h"

namespace tarnwick::vyk {

struct PredefinedRoomData;

/// Creates and owns the rooms in play.
class RoomFactory : public code::BaseEntityFactory<Room> {
public:
    using BaseEntityFactory::BaseEntityFactory;
    using BaseEntityFactory::Create;
    using BaseEntityFactory::ToEntity;

    core::Handle<Room> Create(int row, int column);
    core::Handle<Room> ToEntity(const PredefinedRoomData& data, int row, int column, Section& section);
};

/// Room models by row, then column.
using RoomGrid = std::vector<std::vector<core::Handle<RoomModel>>>;

/// Creates and owns the rooms' models.
class RoomModelFactory : public code::BaseModelFactory<RoomModel, RoomFactory> {
public:
    using BaseModelFactory::BaseModelFactory;
    using BaseModelFactory::Create;

    /// New rooms and their models, which take their ids row by row.
    RoomGrid Create(int rows, int columns);
};

} // namespace tarnwick::vyk
