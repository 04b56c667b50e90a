/*
 * Collects the minimum actor counts of a rule for one scope. Room and tower share one routine, and
 * a pointer to member selects which minimum it reads.
 */
#include "rules/generation/RequiredActors.h"

#include "rules/generation/ActorGenerationSettings.h"

namespace tarnwick::vyk {

namespace {

ActorTypeCounts RequiredActors(const TowerGenerationContext& context, int ActorTypeGenerationSettings::*minimum,
                               const char* scopeTitle, const char* scope) {
    ActorTypeCounts required;
    context.Log("Init Required Actors For {}: ", scopeTitle);
    const ActorGenerationSettings* settings = context.Rule.ActorGenerationSettings;
    // Absent or empty settings mean no requirements, not an error.
    if (settings == nullptr || settings->Settings.empty()) {
        context.Log("Required Actors For {} are empty", scopeTitle);
        return required;
    }
    for (const auto& [type, limits] : settings->Settings) {
        // Zero minimums must stay out: room generation counts an entry down and removes it on
        // reaching 0, so a minimum of 2 goes after the second actor, while an entry that began at
        // 0 would drop to -1 and stay.
        if (limits.*minimum != 0) {
            required.Add(core::Require(type), limits.*minimum);
            context.Log("{} has min requirement of {} per {}", type->Name, limits.*minimum, scope);
        }
    }
    context.Log("Finish Init Required Actors For {}", scopeTitle);
    return required;
}

} // namespace

ActorTypeCounts RequiredActorsForRoom(const TowerGenerationContext& context) {
    return RequiredActors(context, &ActorTypeGenerationSettings::MinActorsPerRoom, "Room", "room");
}

ActorTypeCounts RequiredActorsForTower(const TowerGenerationContext& context) {
    return RequiredActors(context, &ActorTypeGenerationSettings::MinActorsPerTower, "Tower", "tower");
}

} // namespace tarnwick::vyk
