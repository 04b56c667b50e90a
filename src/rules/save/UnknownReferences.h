#pragma once

#include "framework/locator/SimpleLocator.h"
#include "rules/save/SaveRecords.h"

#include <string>

namespace tarnwick::vyk {

/// Takes out of a save what this build's data does not have, as a save of a build with more items, areas or heroes
/// holds: the items that no asset has, and the areas whose type none has, which the default map then gives afresh. A
/// hero of an unknown type becomes one of `defaultHeroTypeId`. Gives what it left out, in one phrase ("game items 999,
/// 1000; hero types 7"), or nothing when the save names only what the data has.
std::string LeaveOutUnknownReferences(GameContextPersistentData& record, const code::SimpleLocator& entityFactories,
                                      code::EntityId defaultHeroTypeId);

} // namespace tarnwick::vyk
