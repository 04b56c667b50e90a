#pragma once

#include "rules/generation/TowerGenerationContext.h"

// The minimum counts of the rule's actor types, in the order of its settings. A type that is listed twice with a
// minimum is an ArgumentError.

namespace tarnwick::vyk {

ActorTypeCounts RequiredActorsForRoom(const TowerGenerationContext& context);
ActorTypeCounts RequiredActorsForTower(const TowerGenerationContext& context);

} // namespace tarnwick::vyk
