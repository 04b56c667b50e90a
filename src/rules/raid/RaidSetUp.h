#pragma once

#include "framework/locator/SimpleLocator.h"
#include "rules/context/RaidDataContext.h"

#include <memory>

namespace tarnwick::vyk {

/// Seeds the generator and builds the hero, the area's raid (generated, or written out in its settings) and the
/// hero's HP, in that order: everything but the views and the start. The game, its checks and the tool all set up
/// their raids here, so that they draw the same numbers.
std::shared_ptr<RaidDataContext> SetUpRaid(const code::SimpleLocator& locator, const WorldMapAreaType& areaType,
                                           int seed);

} // namespace tarnwick::vyk
