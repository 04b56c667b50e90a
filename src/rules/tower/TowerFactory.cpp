/*
 * Builds a tower from predefined data, with its sections in row order so that a row is an index
 * into Sections.
 */
#include "rules/tower/TowerFactory.h"

#include "rules/raid/PredefinedRaidData.h"
#include "rules/room/RoomFactory.h"
#include "rules/section/SectionFactory.h"

namespace tarnwick::vyk {

core::Handle<Tower> TowerFactory::ToEntity(const PredefinedTowerData& data) {
    auto tower = Create(data.id);
    tower->Width = data.Width;
    tower->Height = data.Height;
    tower->Strategy = data.Strategy;
    for (int row = 0; row < std::ssize(data.Sections); ++row) {
        tower->Sections.push_back(Locator->Get<SectionFactory>()->ToEntity(data.Sections[row], row, *tower));
    }
    // The path names rooms by id, and those rooms are made with the sections above, so it is
    // resolved last.
    for (const code::EntityId roomId : data.TowerPath) {
        tower->TowerPath.push_back(Locator->Get<RoomFactory>()->Get(roomId));
    }
    return tower;
}

} // namespace tarnwick::vyk
