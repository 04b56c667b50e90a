#pragma once

#include "rules/raid/ElementAt.h"
#include "rules/room/Room.h"

namespace tarnwick::vyk {

class Tower;

/// One floor of a tower: a ring of rooms that the player can turn.
class Section : public code::BaseEntity {
public:
    using BaseEntity::BaseEntity;

    Room& RoomAt(int column) const { return ElementAt(Rooms, column); }

    /// Moves every room by one column, up for a turn to the right.
    void TurnRing(bool toTheRight);

    std::string ToString() const;

    core::Handle<vyk::Tower> Tower;
    /// 0 is the bottom.
    int Row = 0;
    /// By column.
    std::vector<core::Handle<Room>> Rooms;
    /// Right turns minus left turns, less whole revolutions.
    int Turns = 0;
};

} // namespace tarnwick::vyk
