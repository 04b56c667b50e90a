#pragma once

#include "support/game/GameDriver.h"

namespace tarnwick::test {

/// An actor type's name and the actor's HP, for each actor of a room.
using Actors = std::vector<std::pair<std::string, int>>;
/// From the bottom floor up, and then by column.
using Floors = std::vector<std::vector<Actors>>;

/// Starts a game, past its tutorials and without a scene, in which the beach's raid is these towers, built in the look
/// of that raid template.
void StartWithScriptedBeach(GameDriver& game, int heroHP, const std::vector<Floors>& towers,
                            std::string_view look = "raid/Beach");

} // namespace tarnwick::test
