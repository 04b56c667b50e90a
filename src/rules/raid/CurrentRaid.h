#pragma once

#include "framework/locator/SimpleLocator.h"

namespace tarnwick::vyk {

class RaidDataContext;
class RaidGenerationContext;

/// The state of the running raid; empty between raids.
core::Handle<RaidDataContext> CurrentRaid(const code::SimpleLocator& locator);

/// What the running raid, or the one about to start, is made from; empty once the raid is quit.
core::Handle<RaidGenerationContext> CurrentRaidGeneration(const code::SimpleLocator& locator);

} // namespace tarnwick::vyk
