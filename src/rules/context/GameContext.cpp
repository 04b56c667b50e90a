/*
 * Constructs the root context where both scene input contexts are complete types.
 */
#include "rules/context/GameContext.h"

#include "rules/context/RaidPlayerInputContext.h"
#include "rules/context/WorldMapPlayerInputContext.h"

namespace tarnwick::vyk {

GameContext::GameContext(code::EntityId id) : BaseEntity(id) {}

} // namespace tarnwick::vyk
