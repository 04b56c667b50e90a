/*
 * Turns a scripted raid into entities, creating the raid under its authored id and leaving each
 * tower to TowerFactory.
 */
#include "rules/raid/RaidFactory.h"

#include "rules/raid/PredefinedRaidData.h"
#include "rules/tower/TowerFactory.h"

namespace tarnwick::vyk {

core::Handle<Raid> RaidFactory::ToEntity(const PredefinedRaidData& data) {
    auto raid = Create(data.id);
    // Keeps the authored order, which ActiveTower counts by.
    for (const auto& tower : data.Towers) {
        raid->Towers.push_back(Locator->Get<TowerFactory>()->ToEntity(tower));
    }
    return raid;
}

} // namespace tarnwick::vyk
