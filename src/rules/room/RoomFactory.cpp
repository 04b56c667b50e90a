/*
 * Makes room entities, blank or from scripted data, and whole grids of room models. Rooms made by
 * row and column have no section yet, while scripted ones are linked to theirs at once.
 */
#include "rules/room/RoomFactory.h"

#include "rules/actor/ActorFactory.h"
#include "rules/raid/PredefinedRaidData.h"
#include "rules/section/Section.h"

namespace tarnwick::vyk {

core::Handle<Room> RoomFactory::Create(int row, int column) {
    auto room = Create();
    room->Row = row;
    room->Column = column;
    return room;
}

core::Handle<Room> RoomFactory::ToEntity(const PredefinedRoomData& data, int row, int column, Section& section) {
    auto room = Create(data.id);
    room->Row = row;
    room->Column = column;
    room->Section = &section;
    for (const auto& actor : data.Actors) {
        room->Actors.push_back(Locator->Get<ActorFactory>()->ToEntity(actor));
    }
    return room;
}

RoomGrid RoomModelFactory::Create(int rows, int columns) {
    // Checked before the grid is sized, since a negative int would turn into a huge unsigned size.
    // Zero is allowed and gives an empty grid or empty rows.
    if (rows < 0 || columns < 0) {
        throw core::ArgumentError("A tower cannot have a negative height or width");
    }
    RoomGrid grid(rows);
    for (int row = 0; row < rows; ++row) {
        grid[row].reserve(columns);
        for (int column = 0; column < columns; ++column) {
            grid[row].push_back(Create(EntityFactory->Create(row, column)));
        }
    }
    return grid;
}

} // namespace tarnwick::vyk
