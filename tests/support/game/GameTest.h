#pragma once

#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace tarnwick::test {

/// A fixture that is a GameDriver. An error that the game logs as it ends fails the test too.
class GameTest : public testing::Test, public GameDriver {
protected:
    void TearDown() override { Kill(); }
};

} // namespace tarnwick::test
