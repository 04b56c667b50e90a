#include "framework/log/Log.h"
#include "rules/player/PlayerProfileService.h"
#include "support/game/GameTest.h"

namespace tarnwick::vyk {

namespace {

using Application = test::GameTest;

TEST_F(Application, StartsManyTimesInOneProcess) {
    for (const bool debug : {false, true}) {
        device.info.isDebugBuild = debug;
        StartWithoutScene();
        const int gold = Amount("Gold");
        Give("Gold", 5);
        Quit();
        StartWithoutScene();
        EXPECT_EQ(Amount("Gold"), gold + 5);
        Kill();
    }
}

} // namespace

} // namespace tarnwick::vyk
