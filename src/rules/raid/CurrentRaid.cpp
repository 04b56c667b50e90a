/*
 * Finds the two raid contexts that GameContext holds, so that callers need no more than a locator.
 */
#include "rules/raid/CurrentRaid.h"

#include "rules/context/GameContext.h"
#include "rules/context/RaidDataContext.h"
#include "rules/context/RaidGenerationContext.h"

namespace tarnwick::vyk {

// Looked up afresh on each call; a handle that the caller keeps does not move on to the next raid.
core::Handle<RaidDataContext> CurrentRaid(const code::SimpleLocator& locator) {
    return locator.Get<GameContext>()->RaidContext.Value();
}

core::Handle<RaidGenerationContext> CurrentRaidGeneration(const code::SimpleLocator& locator) {
    return locator.Get<GameContext>()->RaidGenerationContext.get();
}

} // namespace tarnwick::vyk
