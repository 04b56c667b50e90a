#pragma once

#include "support/game/GameDriver.h"

namespace tarnwick::test {

/// Waits for the tutorial raid's pointing hand, and makes the gesture that it shows. False, without a touch, once the
/// win screen is up.
bool FollowTheHand(GameDriver& game);

/// Wins the running tutorial raid from wherever it stands, by what the hand shows and nothing else. It ends on the win
/// screen, where "WinScreen/ToMap" leads on.
void WinRaidTutorial(GameDriver& game);

} // namespace tarnwick::test
