/*
 * Lays the path through a tower and has each room filled as it is reached. GenerateTower expects
 * the grid to stand and AvailableRooms to list its rooms; it then draws a room, lets the room
 * strategy fill it, and moves it from the available rooms to the path. The order matters twice
 * over: the hero's HP carries from room to room, and the next draw depends on the last room and on
 * how many are left in each row.
 */
#include "rules/generation/TowerGenerationStrategies.h"

#include "core/DynamicTypeName.h"
#include "rules/generation/Draws.h"
#include "rules/generation/RequiredActors.h"
#include "rules/generation/RoomGenerationStrategies.h"
#include "rules/generation/TowerGenerationContext.h"
#include "rules/generation/TowerShape.h"
#include "rules/section/SectionService.h"
#include "rules/tower/Tower.h"

#include <algorithm>
#include <iterator>

namespace tarnwick::vyk {

namespace {

template <class Test> std::vector<Room*> AvailableRoomsWhere(const TowerGenerationContext& context, Test test) {
    std::vector<Room*> rooms;
    rooms.reserve(context.AvailableRooms.size());
    // Keeps the order of AvailableRooms, so a drawn index means the same room whenever the seed is
    // the same.
    std::copy_if(context.AvailableRooms.begin(), context.AvailableRooms.end(), std::back_inserter(rooms), test);
    return rooms;
}

/// The path starts in column 0, where the hero's first drop lands.
Room& DrawFirstRoom(const TowerGenerationContext& context) {
    const auto& settings = core::Require(context.Rule.TowerGenerationSettings);
    const int height = context.Tower->Height;
    context.Log("GetFirstRoomIndex [{},{}] of height {}", settings.MinStartingSection, settings.MaxStartingSection,
                height);

    const auto [lowest, highest] = StartingRows(settings, height);
    const auto candidates = AvailableRoomsWhere(
        context, [&](const Room* room) { return room->Column == 0 && lowest <= room->Row && room->Row <= highest; });
    // Throws an ArgumentError when column 0 has no available room within the starting rows.
    return *DrawOneOf(candidates);
}

/// Always taking from a section with the most rooms left means that the path never ends up within one section.
Room& DrawNextRoom(const TowerGenerationContext& context, const std::vector<int>& roomsLeftByRow) {
    const Room& previous = *context.Tower->TowerPath.back();
    // The maximum covers all rows, the previous one included. Three rows of two rooms, started in
    // row 0, leave {1, 2, 2}, so row 1 or 2 follows; after row 1 they are {1, 1, 2}, and only row
    // 2 qualifies. A lone section with two rooms has no candidate for its second room and throws.
    const int most = *std::max_element(roomsLeftByRow.begin(), roomsLeftByRow.end());
    const auto candidates = AvailableRoomsWhere(
        context, [&](const Room* room) { return room->Row != previous.Row && roomsLeftByRow[room->Row] == most; });
    if (candidates.empty()) {
        throw core::Error(
            fmt::format("Can't find an available room in other sections for room {} of section {} of tower {}",
                        previous.Id, previous.Section->Id, previous.Section->Tower->Id));
    }
    return *DrawOneOf(candidates);
}

template <class Kind, class Part> void DemandThresholdKind(const char* role, const Part& part) {
    // The pointer form of the cast gives null on a mismatch instead of throwing, which leaves room
    // for a message naming the actual type; derived kinds pass.
    if (dynamic_cast<const Kind*>(&part) == nullptr) {
        throw core::Error(fmt::format("{} {} can't be used with HeroHPThresholdTowerGenerationStrategy", role,
                                      core::DynamicTypeName(typeid(part))));
    }
}

} // namespace

void ITowerGenerationStrategy::Init(TowerGenerationContext& context) const {
    context.RequiredActorTypesForTower = RequiredActorsForTower(context);
}

bool ITowerGenerationStrategy::IsTowerCompleted(const Tower& tower, code::SimpleLocator& locator) const {
    const auto sections = locator.Get<SectionService>();
    // A tower without sections counts as completed.
    return std::all_of(tower.Sections.begin(), tower.Sections.end(),
                       [&](const auto& section) { return sections->ModelOf(*section)->IsCompleted; });
}

void SimpleClearAllRoomsTowerGenerationStrategy::GenerateTower(TowerGenerationContext& context,
                                                               code::SimpleLocator& locator) const {
    const auto& roomStrategy = core::Require(context.Rule.RoomGenerationStrategy);
    auto& path = context.Tower->TowerPath;
    // Indexed by a room's Row, so the sections have to be listed in row order.
    std::vector<int> roomsLeftByRow;
    for (const auto& section : context.Tower->Sections) {
        roomsLeftByRow.push_back(static_cast<int>(section->Rooms.size()));
    }

    while (!context.AvailableRooms.empty()) {
        Room& room = path.empty() ? DrawFirstRoom(context) : DrawNextRoom(context, roomsLeftByRow);
        context.Room = &room;
        // Has to run before the actors are made: it clears the counts of the last room and loads
        // the requirements of this one.
        roomStrategy.Init(context);
        roomStrategy.GenerateActors(context, locator);

        // Only now may the room leave the list, because IsAtLastActorOfTower recognises the last
        // room by its being the single one still available.
        std::erase(context.AvailableRooms, &room);
        --roomsLeftByRow[room.Row];
        // Taken before the room is appended, so the first room gets index 0.
        room.IndexInTowerPath = static_cast<int>(path.size());
        path.emplace_back(&room);
    }
    context.Log("no available rooms left, tower generation complete!");
}

void HeroHPThresholdTowerGenerationStrategy::Init(TowerGenerationContext& context) const {
    // Both parts are checked before any room is drawn, so an unsuitable rule fails with the name
    // of the offending type.
    DemandThresholdKind<HeroHPThresholdRoomGenerationStrategy>("Room generation strategy",
                                                               core::Require(context.Rule.RoomGenerationStrategy));
    DemandThresholdKind<HeroHPThresholdTowerGenerationSettings>("Tower generation settings",
                                                                core::Require(context.Rule.TowerGenerationSettings));
}

} // namespace tarnwick::vyk
