#pragma once

#include "app/raidlab/RaidLab.h"

#include <cstdint>
#include <string>

namespace tarnwick::vyk {

/// Each tower's hero HP and its rooms in path order, as in "hp 10: 1,0 Slime:7; 0,1 Potion:3;" and a line break.
std::string Describe(const Raid& raid);

/// A hash of the VariedRaids of the seeds 0 to 999, and of how their paths end.
std::uint64_t DigestOfVariedRaids();

} // namespace tarnwick::vyk
