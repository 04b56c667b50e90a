/*
 * Binds the named fields of an authored raid to the members of its records, level by level from
 * the raid down to its actors. Each level lists the base record's fields before its own.
 */
#include "rules/raid/PredefinedRaidData.h"

#include "core/DataAsset.h"
#include "rules/actor/ActorType.h"
#include "rules/generation/TowerGenerationStrategies.h"

namespace tarnwick::vyk {

void PredefinedActorData::Fields(core::FieldTable& fields) {
    BasePredefinedData::Fields(fields);
    // The quoted names belong to the authored data, so changing one means changing that data too.
    fields("actorType", ActorType)("hp", HP);
}

void PredefinedRoomData::Fields(core::FieldTable& fields) {
    BasePredefinedData::Fields(fields);
    fields("actors", Actors);
}

void PredefinedSectionData::Fields(core::FieldTable& fields) {
    BasePredefinedData::Fields(fields);
    fields("rooms", Rooms);
}

void PredefinedTowerData::Fields(core::FieldTable& fields) {
    BasePredefinedData::Fields(fields);
    fields("sections", Sections)("strategy", Strategy)("towerPath", TowerPath)("height", Height)("width", Width);
}

void PredefinedRaidData::Fields(core::FieldTable& fields) {
    BasePredefinedData::Fields(fields);
    fields("towers", Towers);
}

} // namespace tarnwick::vyk
