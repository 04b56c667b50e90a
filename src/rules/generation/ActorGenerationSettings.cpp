/*
 * Binds the limits of an actor type to their field names, and finds the limits of a given type by
 * searching the rows of Settings from first to last.
 */
#include "rules/generation/ActorGenerationSettings.h"

#include "core/Fields.h"
#include "core/Handle.h"
#include "rules/actor/ActorType.h"

namespace tarnwick::vyk {

void ActorTypeGenerationSettings::Fields(core::FieldTable& fields) {
    fields("minHPRate", MinHPRate)("maxHPRate", MaxHPRate);
    fields("minActorsPerRoom", MinActorsPerRoom)("maxActorsPerRoom", MaxActorsPerRoom);
    fields("minActorsPerTower", MinActorsPerTower)("maxActorsPerTower", MaxActorsPerTower);
    fields("minHeroHP", MinHeroHP)("maxHeroHP", MaxHeroHP);
    fields("minPrecedingActorsPerRoom", MinPrecedingActorsPerRoom);
    fields("maxPrecedingActorsPerRoom", MaxPrecedingActorsPerRoom);
    fields("minPrecedingActorsPerTower", MinPrecedingActorsPerTower);
    fields("maxPrecedingActorsPerTower", MaxPrecedingActorsPerTower);
}

const ActorTypeGenerationSettings* ActorGenerationSettings::SettingsByActorType(const ActorType& actorType) const {
    for (const auto& [type, settings] : Settings) {
        if (core::Require(type) == actorType) {
            // Points into the Settings vector, so the result must not be kept across a change that
            // moves or removes its rows.
            return &settings;
        }
    }
    return nullptr;
}

} // namespace tarnwick::vyk
