/*
 * Builds a section from predefined data, room by room in column order, so that a room's index in
 * Rooms is its column; Row and Tower are set before the first room is handed the section.
 */
#include "rules/section/SectionFactory.h"

#include "rules/raid/PredefinedRaidData.h"
#include "rules/room/RoomFactory.h"
#include "rules/tower/Tower.h"

namespace tarnwick::vyk {

core::Handle<Section> SectionFactory::ToEntity(const PredefinedSectionData& data, int row, Tower& tower) {
    auto section = Create(data.id);
    section->Row = row;
    section->Tower = &tower;
    for (int column = 0; column < std::ssize(data.Rooms); ++column) {
        section->Rooms.push_back(Locator->Get<RoomFactory>()->ToEntity(data.Rooms[column], row, column, *section));
    }
    return section;
}

} // namespace tarnwick::vyk
